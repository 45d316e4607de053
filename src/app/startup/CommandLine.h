#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace veltrisa {

// What the player asked for on the command line.
struct CommandLine {
    enum class Action {
        Play,         // open the window and play
        ShowHelp,     // print the help and stop
        ShowVersion,  // print the name and version and stop
        Refuse,       // a wrong argument: say what is wrong and stop
    };
    Action action = Action::Play;
    // The scale asked for with --scale; when none was, the desktop's own.
    int scale = 1;
    bool scaleGiven = false;
    // For Refuse: what was wrong, in one line without the program's name.
    std::string error;
};

// Exit statuses of the program.
constexpr int ExitPlayed = 0;
constexpr int ExitNoWindow = 1;
constexpr int ExitUsage = 2;

// Reads the arguments after the program's name the way getopt_long does:
// long options with their value after `=` or as the next argument, a long
// option shortened to any prefix that names only it, short options bundled
// (`-hV`) or with their value attached (`-s2`), and `--` ending the options.
// The first of --help and --version ends the reading, as the program then
// stops; the last --scale wins. The game takes no other arguments.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

void writeHelp(std::ostream& out);
void writeVersion(std::ostream& out);
// The two lines for a refused command line: what was wrong, and where to look.
void writeUsageError(std::ostream& out, const std::string& error);

}  // namespace veltrisa
