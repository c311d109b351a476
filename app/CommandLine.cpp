/*
 * Turns the argument strings into a CommandLine in one pass from left to right, then checks the
 * options that depend on one another. Problems travel in the error field: the first one ends the
 * pass and skips the later checks, so the other fields may be half filled when it is set. When a
 * flag is repeated, the last value wins.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {

namespace {

// Inclusive limit for either side. It also keeps the casts to int in ParseWindowSize lossless.
constexpr long kMaxWindowSide = 16384;

bool ParseCount(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and reports overflow or empty text through ec. Comparing ptr with
    // end refuses "12x", which has already put 12 in out, so out means nothing after a false
    // return.
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

bool ParseWindowSize(const std::string& text, WindowSize& out) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    long width = 0;
    long height = 0;
    // "540x960" splits into "540" and "960". "1x2x3" fails because the second half, "2x3", is not
    // a whole number.
    if (!ParseCount(text.substr(0, x), width) || !ParseCount(text.substr(x + 1), height))
        return false;
    if (width < 1 || height < 1 || width > kMaxWindowSide || height > kMaxWindowSide)
        return false;
    out = {static_cast<int>(width), static_cast<int>(height)};
    return true;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool screenshotFrameGiven = false;
    for (std::size_t i = 0; i < args.size() && line.error.empty(); ++i) {
        const std::string& arg = args[i];
        // The flag's value: the next argument, which must be there and not be empty.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                line.error = arg + " needs a value";
                return false;
            }
            // Moving i on keeps the loop from reading the value as a flag. Whatever follows is
            // taken as it stands: "--settings --headless" names a file called --headless.
            out = args[++i];
            if (out.empty()) {
                line.error = arg + " needs a value, not an empty one";
                return false;
            }
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--frames") {
            long count = 0;
            // When value() fails it has set its own error, and the && keeps this message from
            // replacing it.
            if (value(text) && !ParseCount(text, count))
                line.error = "--frames needs a whole number of frames, not \"" + text + "\"";
            line.frames = count;
        } else if (arg == "--fixed-step") {
            line.fixedStep = true;
        } else if (arg == "--data-dir") {
            value(line.dataDir);
        } else if (arg == "--settings") {
            value(line.settingsFile);
        } else if (arg == "--remote-config") {
            value(line.remoteConfigFile);
        } else if (arg == "--input-script") {
            value(line.inputScriptFile);
        } else if (arg == "--screenshot") {
            value(line.screenshotFile);
        } else if (arg == "--screenshot-frame") {
            long frame = 0;
            if (value(text) && (!ParseCount(text, frame) || frame < 1))
                line.error = "--screenshot-frame needs a frame number from 1, not \"" + text + "\"";
            line.screenshotFrame = frame;
            // Kept apart because screenshotFrame has a default, so its value alone cannot tell
            // whether the flag was given.
            screenshotFrameGiven = true;
        } else if (arg == "--window") {
            WindowSize size;
            if (value(text) && !ParseWindowSize(text, size))
                line.error =
                    "--window needs WIDTHxHEIGHT, e.g. 540x960 (1 to 16384 each), not \"" + text + "\"";
            line.window = size;
        } else {
            line.error = "unknown option \"" + arg + "\"";
        }
    }
    if (!line.error.empty())
        return line;
    // The default frame counts too: --screenshot with --frames 1 is refused, since 1 < 2.
    if (screenshotFrameGiven && line.screenshotFile.empty())
        line.error = "--screenshot-frame needs --screenshot FILE";
    else if (!line.screenshotFile.empty() && line.frames && *line.frames < line.screenshotFrame)
        line.error = "the screenshot frame " + std::to_string(line.screenshotFrame) +
                     " comes after the last of " + std::to_string(*line.frames) + " frames";
    return line;
}

std::string UsageText() {
    // The defaults named in this text are typed in by hand; changing one in CommandLine or
    // WindowSize means changing it here as well.
    return "usage: bandsponge [options]\n"
           "  --headless             run without a window (nothing is drawn unless --screenshot asks)\n"
           "  --frames N             quit after N frames\n"
           "  --fixed-step           every frame moves game time on by exactly 1/60 s, however long it "
           "takes\n"
           "                         (scripted runs and screenshots come out the same on any machine)\n"
           "  --data-dir DIR         keep the saved progress in DIR (default: the user's data directory)\n"
           "  --settings FILE        read the SDK settings from FILE (default: assets/VekoSettings.json)\n"
           "  --remote-config FILE   answer remote configuration requests with the values in FILE (JSON)\n"
           "  --input-script FILE    play the pointer and key events in FILE\n"
           "  --screenshot FILE      write a frame to FILE as PNG, then quit (unless --frames says more)\n"
           "  --screenshot-frame N   the frame to write (default 2: the first scene is built at the end of "
           "frame 1)\n"
           "  --window WxH           window size in points (default 540x960); headless, the screen size\n"
           "  --help                 show this text\n"
           "Logs go to standard error. The exit code is 0 after a normal quit.\n";
}

}  // namespace app
