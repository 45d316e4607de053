#include "app/startup/CommandLine.h"

#include <ostream>

#include "GameVersion.h"
#include "app/startup/WindowScale.h"

namespace veltrisa {

namespace {

struct OptionSpec {
    const char* longName;
    char shortName;
    bool takesValue;
};

constexpr OptionSpec Options[] = {
    {"help", 'h', false},
    {"version", 'V', false},
    {"scale", 's', true},
};

const OptionSpec* findShort(char name) {
    for (const OptionSpec& option : Options) {
        if (option.shortName == name) return &option;
    }
    return nullptr;
}

// The option whose long name is `name` or, failing that, the only one it
// begins; null when none is, or when the prefix names more than one.
const OptionSpec* findLong(const std::string& name, bool& ambiguous) {
    ambiguous = false;
    const OptionSpec* prefixMatch = nullptr;
    int prefixMatches = 0;
    for (const OptionSpec& option : Options) {
        const std::string longName = option.longName;
        if (longName == name) return &option;
        if (longName.compare(0, name.size(), name) == 0) {
            prefixMatch = &option;
            ++prefixMatches;
        }
    }
    ambiguous = prefixMatches > 1;
    return prefixMatches == 1 ? prefixMatch : nullptr;
}

CommandLine refuse(std::string error) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = std::move(error);
    return line;
}

bool readScale(const std::string& text, int& scale) {
    if (text.size() != 1 || text[0] < '0' + SmallestScale || text[0] > '0' + LargestScale) return false;
    scale = text[0] - '0';
    return true;
}

// Applies one option to `line`; false when it ends the reading (help,
// version, or a refusal already written into `line`).
bool apply(const OptionSpec& option, const std::string& value, CommandLine& line) {
    switch (option.shortName) {
        case 'h': line.action = CommandLine::Action::ShowHelp; return false;
        case 'V': line.action = CommandLine::Action::ShowVersion; return false;
        default:
            if (!readScale(value, line.scale)) {
                line = refuse("invalid scale '" + value + "': give a whole number from " +
                              std::to_string(SmallestScale) + " to " + std::to_string(LargestScale));
                return false;
            }
            return true;
    }
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const bool hasNext = index + 1 < arguments.size();

        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            return refuse("unexpected argument '" + argument + "'");
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }

        if (argument[1] == '-') {
            const std::size_t equals = argument.find('=');
            const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            bool ambiguous = false;
            const OptionSpec* option = findLong(name, ambiguous);
            if (option == nullptr) {
                return refuse(std::string(ambiguous ? "ambiguous" : "unrecognized") + " option '--" + name + "'");
            }
            const std::string shownName = std::string("--") + option->longName;
            std::string value;
            if (equals != std::string::npos) {
                if (!option->takesValue) return refuse("option '" + shownName + "' doesn't allow an argument");
                value = argument.substr(equals + 1);
            } else if (option->takesValue) {
                if (!hasNext) return refuse("option '" + shownName + "' requires an argument");
                value = arguments[++index];
            }
            if (!apply(*option, value, line)) return line;
            continue;
        }

        // One or more short options after a single dash.
        for (std::size_t at = 1; at < argument.size(); ++at) {
            const OptionSpec* option = findShort(argument[at]);
            if (option == nullptr) return refuse(std::string("invalid option -- '") + argument[at] + "'");
            std::string value;
            if (option->takesValue) {
                if (at + 1 < argument.size()) {
                    value = argument.substr(at + 1);
                } else if (hasNext) {
                    value = arguments[++index];
                } else {
                    return refuse(std::string("option requires an argument -- '") + option->shortName + "'");
                }
                at = argument.size();
            }
            if (!apply(*option, value, line)) return line;
        }
    }
    return line;
}

void writeHelp(std::ostream& out) {
    out << "Usage: veltrisa [OPTION]...\n"
           "A small sandbox game: Hornets, Jellyfish, Turtles and Kittens live on a\n"
           "12 by 12 island drawn in isometric view.\n"
           "\n"
           "How to play, all with the left mouse button:\n"
           "  click the title to raise an island, then click a creature to crown it;\n"
           "  click a creature to select it; the panel's buttons then move it, mate it\n"
           "  with a neighbour of its species, let it fight a neighbour, crown any\n"
           "  creature, or close the panel. F5 makes a new world. Close the window to quit.\n"
           "\n"
           "Options:\n"
           "  -s, --scale=N   show the 800x480 picture N times as large, N from 1 to 4\n"
           "                  (lowered to the largest scale that fits the desktop)\n"
           "  -h, --help      print this help and exit\n"
           "  -V, --version   print the name and version and exit\n";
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
