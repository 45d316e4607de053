/*
 * Checks how parseCommandLine turns arguments into an action, a scale and an error text, and what
 * writeUsageError and writeHelp print. Two tables drive the parsing tests, one for accepted
 * command lines and one for refused ones, each row traced with its arguments so that a failure
 * names its row. The printing tests write to a string stream and examine the text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/startup/CommandLine.h"

namespace veltrisa {
namespace {

using Action = CommandLine::Action;

// The arguments leave out the program's name. scale is compared only for accepted rows; in the
// refusal table it merely fills the field.
struct ParseCase {
    std::vector<std::string> arguments;
    Action action;
    int scale;
    const char* error;  // for Refuse only
};

std::string joined(const std::vector<std::string>& arguments) {
    std::string text;
    // Brackets show where each argument begins and ends, so "-s" followed by " 2" prints as [-s][
    // 2] and the space stays visible.
    for (const std::string& argument : arguments) text += "[" + argument + "]";
    return text;
}

// Without the option the scale is 1, and the last one given wins, so 2 then 1 yields 1. Help keeps
// a scale read before it: the last row expects ShowHelp with 2. A lone -- ends the options and is
// no argument itself.
TEST(CommandLine, ReadsOptionsAsGetoptLongDoes) {
    const ParseCase cases[] = {
        {{}, Action::Play, 1, ""},
        {{"--scale", "3"}, Action::Play, 3, ""},
        {{"--scale=4"}, Action::Play, 4, ""},
        {{"-s", "2"}, Action::Play, 2, ""},
        {{"-s2"}, Action::Play, 2, ""},
        {{"--sc", "2"}, Action::Play, 2, ""},  // any prefix that names one option
        {{"--scale", "2", "--scale", "1"}, Action::Play, 1, ""},
        {{"--scale", "2", "--"}, Action::Play, 2, ""},
        {{"--help"}, Action::ShowHelp, 1, ""},
        {{"-h"}, Action::ShowHelp, 1, ""},
        {{"--h"}, Action::ShowHelp, 1, ""},
        {{"--version"}, Action::ShowVersion, 1, ""},
        {{"-V"}, Action::ShowVersion, 1, ""},
        // The first of help and version ends the reading, whatever follows.
        {{"--help", "--version"}, Action::ShowHelp, 1, ""},
        {{"-Vh"}, Action::ShowVersion, 1, ""},
        {{"--version", "--no-such-thing"}, Action::ShowVersion, 1, ""},
        {{"--scale", "2", "--help"}, Action::ShowHelp, 2, ""},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(joined(c.arguments));
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.scale, c.scale);
        EXPECT_EQ(line.error, "");
    }
}

// The first problem met decides: a scale of 9 is refused although --help follows. A short option
// takes the rest of its word as its value, hence '2x' from -s2x, and after -- even --help is a
// plain argument. An unknown long option is quoted without its value, as '--scales' shows.
TEST(CommandLine, RefusesWhatItCannotUseAndNamesIt) {
    const ParseCase cases[] = {
        {{"--scale", "0"}, Action::Refuse, 1, "invalid scale '0': give a whole number from 1 to 4"},
        {{"--scale", "5"}, Action::Refuse, 1, "invalid scale '5': give a whole number from 1 to 4"},
        {{"--scale", "-1"}, Action::Refuse, 1, "invalid scale '-1': give a whole number from 1 to 4"},
        {{"--scale", "x"}, Action::Refuse, 1, "invalid scale 'x': give a whole number from 1 to 4"},
        {{"--scale", "02"}, Action::Refuse, 1, "invalid scale '02': give a whole number from 1 to 4"},
        {{"--scale", "2.0"}, Action::Refuse, 1, "invalid scale '2.0': give a whole number from 1 to 4"},
        {{"--scale="}, Action::Refuse, 1, "invalid scale '': give a whole number from 1 to 4"},
        {{"-s", " 2"}, Action::Refuse, 1, "invalid scale ' 2': give a whole number from 1 to 4"},
        {{"--scale"}, Action::Refuse, 1, "option '--scale' requires an argument"},
        {{"-s"}, Action::Refuse, 1, "option requires an argument -- 's'"},
        {{"--scale", "2", "3"}, Action::Refuse, 1, "unexpected argument '3'"},
        {{"--", "--help"}, Action::Refuse, 1, "unexpected argument '--help'"},
        {{"-"}, Action::Refuse, 1, "unexpected argument '-'"},
        {{"island.png"}, Action::Refuse, 1, "unexpected argument 'island.png'"},
        {{"--fullscreen"}, Action::Refuse, 1, "unrecognized option '--fullscreen'"},
        {{"--scales=2"}, Action::Refuse, 1, "unrecognized option '--scales'"},
        {{"--help=yes"}, Action::Refuse, 1, "option '--help' doesn't allow an argument"},
        {{"-x"}, Action::Refuse, 1, "invalid option -- 'x'"},
        {{"-s2x"}, Action::Refuse, 1, "invalid scale '2x': give a whole number from 1 to 4"},
        {{"--scale", "9", "--help"}, Action::Refuse, 1, "invalid scale '9': give a whole number from 1 to 4"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(joined(c.arguments));
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.error, c.error);
    }
}

// writeUsageError puts the program's name in front of the problem and adds the hint itself, so it
// is given the bare message, in the form the refusal table expects.
TEST(CommandLine, RefusalIsOneLineNamingTheProblemThenTheHint) {
    std::ostringstream out;
    writeUsageError(out, "unrecognized option '--fullscreen'");
    EXPECT_EQ(out.str(),
              "veltrisa: unrecognized option '--fullscreen'\n"
              "Try 'veltrisa --help' for more information.\n");
}

TEST(CommandLine, HelpTellsHowToPlayAndNamesEveryOption) {
    std::ostringstream out;
    writeHelp(out);
    const std::string help = out.str();
    // rfind from position 0 can match only there, so the help has to begin with the usage line.
    EXPECT_EQ(help.rfind("Usage: veltrisa [OPTION]...\n", 0), 0U);
    for (const char* text : {"-s N, --scale=N", "-h, --help", "-V, --version", "How to play", "F5"}) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
    // Plain text for a terminal: no Markdown left in it.
    EXPECT_EQ(help.find("**"), std::string::npos);
    EXPECT_EQ(help.find('`'), std::string::npos);
}

}  // namespace
}  // namespace veltrisa
