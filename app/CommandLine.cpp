#include "app/CommandLine.h"

#include <charconv>

namespace app {

namespace {

bool ParseCount(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                line.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--frames") {
            long count = 0;
            if (!value(text)) break;
            if (!ParseCount(text, count)) {
                line.error = "--frames needs a whole number of frames, not \"" + text + "\"";
                break;
            }
            line.frames = count;
        } else if (arg == "--data-dir") {
            if (!value(line.dataDir)) break;
            if (line.dataDir.empty()) {
                line.error = "--data-dir needs a directory";
                break;
            }
        } else {
            line.error = "unknown option \"" + arg + "\"";
            break;
        }
    }
    return line;
}

std::string UsageText() {
    return "usage: bandsponge [options]\n"
           "  --headless         run without a window\n"
           "  --frames N         quit after N frames\n"
           "  --data-dir DIR     keep the saved progress in DIR (default: the user's data directory)\n"
           "  --help             show this text\n";
}

}  // namespace app
