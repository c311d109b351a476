/*
 * Turns the text of an input script into an engine::InputScript, or into a one-line reason why it
 * cannot be used. LoadInputScriptFile reads a whole file and hands its text to ParseInputScript,
 * which strips comments, splits each line into words and passes them to ParseLine along with the
 * script and a running event count. ParseLine checks the time, the event name and the arguments
 * before it adds anything to the script. The first bad line ends the parse, so a caller gets the
 * complete script or none.
 */
#include "app/InputScriptFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/text/QuotedText.h"

namespace app {

namespace {

using engine::InputEvent;
using engine::KeyCode;

// What a script may ask: frames up to about 46 hours at 60 frames a second, drags up to about 3 minutes,
// and a total that a replay holds in a few megabytes.
constexpr long kLastFrame = 10'000'000;
// This bound also keeps the later cast to int lossless and the frames + 1 sum free of overflow.
constexpr long kLongestDrag = 10'000;
// Counted over the whole script, not per line.
constexpr std::size_t kMostEvents = 100'000;

// A word of the script in an error line.
std::string Quoted(std::string_view word) {
    return engine::QuotedText::Prefix(word, 40);
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Letters and digits are reached by offset, so "c" becomes KeyCode::A + 2. This relies on A..Z,
// Alpha0..Alpha9 and F1..F12 being consecutive in KeyCode.
std::optional<KeyCode> ParseKey(std::string_view name) {
    const std::string key = Lower(name);
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key[0] - 'a'));
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key[0] - '0'));
    // A lone "f" has already returned as the letter. "f12" reads 12 and gives F1 + 11, while
    // "f13", "f0" and "f1x" fall through to the name table, match nothing and end as nullopt.
    if (key.size() >= 2 && key[0] == 'f') {
        int number = 0;
        const auto [ptr, ec] = std::from_chars(key.data() + 1, key.data() + key.size(), number);
        if (ec == std::errc() && ptr == key.data() + key.size() && number >= 1 && number <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + number - 1);
    }
    static const std::pair<std::string_view, KeyCode> kNamed[] = {
        {"up", KeyCode::UpArrow},       {"down", KeyCode::DownArrow},      {"left", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow}, {"space", KeyCode::Space},         {"escape", KeyCode::Escape},
        {"return", KeyCode::Return},    {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},
    };
    for (const auto& [keyName, code] : kNamed) {
        if (key == keyName)
            return code;
    }
    return std::nullopt;
}

// The whole word must be consumed, so "5px" is refused. std::from_chars accepts "nan" and "inf" as
// doubles, which is why isfinite is needed too.
bool ParseNumber(std::string_view text, double& out) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

// "2.5" fails because reading stops at the dot, and a value too large for long fails through ec. A
// minus sign is accepted, so callers check the range themselves.
bool ParseWhole(std::string_view text, long& out) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Reads one line into the script; the reason when it is not a valid line.
std::optional<std::string> ParseLine(const std::vector<std::string>& words, engine::InputScript& script,
                                     std::size_t& events) {
    if (words.size() < 3)
        return "expected \"frame N\" or \"at SECONDS\", an event and its arguments";
    const std::string when = Lower(words[0]);
    long frame = 0;
    double seconds = 0.0;
    const bool byFrame = when == "frame";
    if (byFrame) {
        if (!ParseWhole(words[1], frame) || frame < 1 || frame > kLastFrame)
            return "the frame must be a whole number from 1 to " + std::to_string(kLastFrame) + ", not " +
                   Quoted(words[1]);
    } else if (when == "at") {
        if (!ParseNumber(words[1], seconds) || seconds < 0.0)
            return "the time must be seconds from 0, not " + Quoted(words[1]);
    } else {
        return "a line starts with \"frame\" or \"at\", not " + Quoted(words[0]);
    }
    const std::string event = Lower(words[2]);
    // The size check at the top guarantees three words, so begin() + 3 is at most end(); args is
    // then empty.
    const std::vector<std::string> args(words.begin() + 3, words.end());
    const auto expect = [&](std::size_t count) -> std::optional<std::string> {
        if (args.size() != count)
            return "\"" + event + "\" takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s");
        return std::nullopt;
    };
    // Indexes args without a bounds check, so expect() has to pass first. It writes out only when
    // both coordinates parse.
    const auto point = [&](std::size_t at, engine::Vector2& out) {
        double x = 0.0;
        double y = 0.0;
        if (!ParseNumber(args[at], x) || !ParseNumber(args[at + 1], y))
            return false;
        out = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    };
    // Compares with the room left instead of adding first, so the sum cannot overflow; events
    // never exceeds kMostEvents, so the subtraction cannot wrap. With 90009 events used, 9991
    // remain and a drag of 10000 frames, which needs 10001, is refused.
    const auto room = [&](std::size_t count) -> std::optional<std::string> {
        if (count > kMostEvents - events)
            return "the script asks for more than " + std::to_string(kMostEvents) + " events";
        events += count;
        return std::nullopt;
    };
    const auto add = [&](const InputEvent& e) {
        if (byFrame)
            script.AtFrame(frame, e);
        else
            script.AtTime(seconds, e);
    };
    // Events that also put something on a later frame count from a frame number, which an "at"
    // line does not have.
    const auto frameOnly = [&]() -> std::optional<std::string> {
        if (!byFrame)
            return "\"" + event + "\" needs \"frame N\", it spans frames";
        return std::nullopt;
    };

    if (event == "down" || event == "move" || event == "up" || event == "tap") {
        if (auto problem = expect(2))
            return problem;
        engine::Vector2 at;
        if (!point(0, at))
            return "\"" + event + "\" needs X and Y in pixels";
        // A tap counts twice, for its press and its release. If a later check refuses the line,
        // the raised count no longer matters because the whole parse ends.
        if (auto problem = room(event == "tap" ? 2 : 1))
            return problem;
        if (event == "tap") {
            if (auto problem = frameOnly())
                return problem;
            script.Tap(frame, at);
        } else {
            add(event == "down"
                    ? InputEvent::PointerDown(at)
                    : (event == "move" ? InputEvent::PointerMove(at) : InputEvent::PointerUp(at)));
        }
        return std::nullopt;
    }
    if (event == "drag") {
        if (auto problem = expect(5))
            return problem;
        if (auto problem = frameOnly())
            return problem;
        engine::Vector2 from;
        engine::Vector2 to;
        long frames = 0;
        if (!point(0, from) || !point(2, to))
            return "\"drag\" needs X1 Y1 X2 Y2 in pixels";
        if (!ParseWhole(args[4], frames) || frames < 1 || frames > kLongestDrag)
            return "\"drag\" needs a number of frames from 1 to " + std::to_string(kLongestDrag) + ", not " +
                   Quoted(args[4]);
        // A drag makes one event more than its frames: over 3 frames it is a press, two moves and
        // a release, 4 events.
        if (auto problem = room(static_cast<std::size_t>(frames) + 1))
            return problem;
        script.Drag(frame, from, to, static_cast<int>(frames));
        return std::nullopt;
    }
    if (event == "key-down" || event == "key-up" || event == "key") {
        if (auto problem = expect(1))
            return problem;
        const std::optional<KeyCode> key = ParseKey(args[0]);
        if (!key)
            return "unknown key " + Quoted(args[0]);
        if (auto problem = room(event == "key" ? 2 : 1))
            return problem;
        if (event == "key") {
            if (auto problem = frameOnly())
                return problem;
            script.AtFrame(frame, InputEvent::KeyDown(*key));
            // The release goes one frame after the press, so for a key on kLastFrame it lies one
            // frame past that bound.
            script.AtFrame(frame + 1, InputEvent::KeyUp(*key));
        } else {
            add(event == "key-down" ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key));
        }
        return std::nullopt;
    }
    return "unknown event " + Quoted(words[2]);
}

}  // namespace

// Text without any events gives an empty script, not a failure. whyNot may be null and is written
// only on failure.
std::optional<engine::InputScript> ParseInputScript(std::string_view text, std::string* whyNot) {
    engine::InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    std::size_t events = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the file.
        ++number;
        // The cut is made at the first "#" even inside a word: "tap 10 20#x" still reads 20.
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream wordStream(line);
        std::vector<std::string> words;
        // Splitting on whitespace also drops the "\r" that Windows line endings leave behind,
        // since the file is read in binary mode.
        for (std::string word; wordStream >> word;)
            words.push_back(word);
        if (words.empty())
            continue;
        if (const std::optional<std::string> problem = ParseLine(words, script, events)) {
            if (whyNot != nullptr)
                *whyNot = "line " + std::to_string(number) + ": " + *problem;
            return std::nullopt;
        }
    }
    return script;
}

std::optional<engine::InputScript> LoadInputScriptFile(const std::filesystem::path& path,
                                                       std::string* whyNot) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (whyNot != nullptr)
            *whyNot = "cannot read " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets the failbit of text, but str() still returns an empty
    // string, which parses to an empty script.
    text << file.rdbuf();
    std::string reason;
    std::optional<engine::InputScript> script = ParseInputScript(text.str(), &reason);
    if (!script && whyNot != nullptr)
        *whyNot = path.string() + ", " + reason;
    return script;
}

}  // namespace app
