#include "app/startup/CommandLine.h"

#include <getopt.h>

#include <algorithm>
#include <ostream>
#include <utility>

#include "GameVersion.h"
#include "HelpText.h"
#include "app/startup/WindowScale.h"

namespace veltrisa {

namespace {

constexpr option LongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"scale", required_argument, nullptr, 's'},
    {nullptr, 0, nullptr, 0},
};
// The leading colon has a missing value reported as ':' rather than '?'.
constexpr char ShortOptions[] = ":hVs:";

CommandLine refuse(std::string error) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = std::move(error);
    return line;
}

bool readScale(const char* text, int& scale) {
    if (text[0] < '0' + SmallestScale || text[0] > '0' + LargestScale || text[1] != '\0') return false;
    scale = text[0] - '0';
    return true;
}

// The long option the argument names, as written up to any '='.
std::string longName(const char* argument) {
    const std::string written = argument;
    return written.substr(0, written.find('='));
}

// The library's own words for what is wrong, said by the game: its own
// messages are off, since they would name the program as it was started
// (a whole path, say) rather than as "veltrisa".
CommandLine refusal(int result, const char* argument) {
    const bool isLong = argument[0] == '-' && argument[1] == '-';
    if (result == ':') {
        if (isLong) return refuse("option '" + longName(argument) + "' requires an argument");
        return refuse(std::string("option requires an argument -- '") + static_cast<char>(optopt) + "'");
    }
    if (optopt == 0) return refuse("unrecognized option '" + longName(argument) + "'");
    if (isLong) return refuse("option '" + longName(argument) + "' doesn't allow an argument");
    return refuse(std::string("invalid option -- '") + static_cast<char>(optopt) + "'");
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    // getopt_long reads a C argument vector and may reorder it: a copy of
    // the arguments after a program name of its own.
    std::vector<std::string> words{"veltrisa"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    // Every reading starts afresh: 0 also clears the library's own state.
    optind = 0;
    opterr = 0;
    CommandLine line;
    for (;;) {
        const int before = optind == 0 ? 1 : optind;
        const int result = getopt_long(argc, argv.data(), ShortOptions, LongOptions, nullptr);
        if (result == -1) break;
        switch (result) {
            case 'h': line.action = CommandLine::Action::ShowHelp; return line;
            case 'V': line.action = CommandLine::Action::ShowVersion; return line;
            case 's':
                if (!readScale(optarg, line.scale)) {
                    return refuse(std::string("invalid scale '") + optarg + "': give a whole number from " +
                                  std::to_string(SmallestScale) + " to " + std::to_string(LargestScale));
                }
                line.scaleGiven = true;
                break;
            default: {
                // The word that held the fault: the one the library stood
                // on, as a bundle of short options may leave it there.
                const int at = optind > before ? optind - 1 : before;
                return refusal(result, argv[static_cast<std::size_t>(std::min(at, argc - 1))]);
            }
        }
    }
    if (optind < argc) {
        return refuse(std::string("unexpected argument '") + argv[static_cast<std::size_t>(optind)] + "'");
    }
    return line;
}

void writeHelp(std::ostream& out) {
    out << "Usage: veltrisa [OPTION]...\n"
           "A small sandbox game: Hornets, Jellyfish, Turtles and Kittens live on a\n"
           "12 by 12 island drawn in isometric view.\n"
           "\n"
        << HelpText;
}

void writeVersion(std::ostream& out) {
    out << "Veltrisa " << GameVersion << "\n"
        << "Code under the zlib licence; pictures under Creative Commons Attribution 4.0.\n";
}

void writeUsageError(std::ostream& out, const std::string& error) {
    out << "veltrisa: " << error << "\n"
        << "Try 'veltrisa --help' for more information.\n";
}

}  // namespace veltrisa
