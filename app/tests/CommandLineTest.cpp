/*
 * Feeds argument lists to app::ParseCommandLine and checks the CommandLine that comes back. The
 * lists hold options only, without the program name, just as main passes them. A refusal is
 * reported as text in the error field, which stays empty when the arguments are accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using app::CommandLine;
using app::ParseCommandLine;
using app::WindowSize;
using Args = std::vector<std::string>;

TEST(CommandLineTest, EveryFlagIsRead) {
    // The options have to agree with each other for error to stay empty: a screenshot frame needs
    // a screenshot file, and 7 must not come after the last of the 120 frames.
    const CommandLine line =
        ParseCommandLine({"--headless", "--frames", "120", "--fixed-step", "--data-dir", "/tmp/d",
                          "--settings", "s.json", "--remote-config", "r.json", "--input-script", "i.txt",
                          "--screenshot", "shot.png", "--screenshot-frame", "7", "--window", "720x1280"});
    EXPECT_EQ(line.error, "");
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.frames, 120);
    EXPECT_TRUE(line.fixedStep);
    EXPECT_EQ(line.dataDir, "/tmp/d");
    EXPECT_EQ(line.settingsFile, "s.json");
    EXPECT_EQ(line.remoteConfigFile, "r.json");
    EXPECT_EQ(line.inputScriptFile, "i.txt");
    EXPECT_EQ(line.screenshotFile, "shot.png");
    EXPECT_EQ(line.screenshotFrame, 7);
    EXPECT_EQ(line.window, (WindowSize{720, 1280}));
    EXPECT_FALSE(line.help);
}

TEST(CommandLineTest, DefaultsAndHelp) {
    const CommandLine none = ParseCommandLine({});
    EXPECT_EQ(none.error, "");
    EXPECT_FALSE(none.headless);
    EXPECT_FALSE(none.fixedStep);
    // frames and window are optionals, so "not given" stays distinct from a given value, such as
    // the 0 frames accepted below.
    EXPECT_FALSE(none.frames.has_value());
    EXPECT_FALSE(none.window.has_value());
    // The default is present without --screenshot; only giving --screenshot-frame explicitly
    // requires that option.
    EXPECT_EQ(none.screenshotFrame, 2);
    EXPECT_TRUE(ParseCommandLine({"--help"}).help);
    EXPECT_TRUE(ParseCommandLine({"-h"}).help);
    // An upper-case X separates the sizes too, and a side of 1 is accepted where 0 is refused.
    EXPECT_EQ(ParseCommandLine({"--window", "1X2"}).window, (WindowSize{1, 2}));
    EXPECT_EQ(ParseCommandLine({"--frames", "0"}).frames, 0);
    EXPECT_NE(app::UsageText().find("--screenshot-frame N"), std::string::npos);
}

TEST(CommandLineTest, BadArgumentsSayWhatIsWrong) {
    struct Case {
        Args args;
        const char* mentions;
    };
    // A value that starts with a dash, such as "-3", is still taken as the option's value and
    // refused for its content; only an option at the end of the list "needs a value".
    const Case cases[] = {
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "whole number"},
        {{"--frames", "12abc"}, "whole number"},
        {{"--data-dir", ""}, "not an empty one"},
        {{"--settings"}, "--settings needs a value"},
        {{"--window", "540"}, "WIDTHxHEIGHT"},
        {{"--window", "0x960"}, "WIDTHxHEIGHT"},
        {{"--window", "540x99999"}, "WIDTHxHEIGHT"},
        {{"--window", "x960"}, "WIDTHxHEIGHT"},
        {{"--screenshot-frame", "0", "--screenshot", "a.png"}, "frame number from 1"},
        {{"--screenshot-frame", "3"}, "needs --screenshot FILE"},
        {{"--screenshot", "a.png", "--screenshot-frame", "10", "--frames", "5"},
         "comes after the last of 5 frames"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        // An empty error contains none of the fragments, so wrongly accepted arguments fail here
        // as well. Calling front() relies on each row having at least one argument.
        EXPECT_NE(line.error.find(c.mentions), std::string::npos)
            << "args starting " << c.args.front() << " gave \"" << line.error << "\"";
    }
    // The screenshot frame may be the last frame run.
    EXPECT_EQ(ParseCommandLine({"--screenshot", "a.png", "--screenshot-frame", "5", "--frames", "5"}).error,
              "");
}

}  // namespace
