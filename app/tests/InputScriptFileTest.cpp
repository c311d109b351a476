/*
 * Runs script text through ParseInputScript and LoadInputScriptFile and checks either the events
 * that come out or the reason for a refusal. Play steps a parsed script frame by frame through
 * TakeDue and writes each event as a short word such as "2:down 10,20", so expectations are plain
 * string lists. Refusals are matched by a fragment of whyNot, which leaves the rest of the wording
 * free to change.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/InputScriptFile.h"
#include "engine/input/Input.h"

namespace {

using engine::InputEventType;
using engine::KeyCode;

// Nothing is put between the copies, so the line has to bring its own newline.
std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// What the script applies, frame by frame (at 0.1 s a frame), as short words.
std::vector<std::string> Play(engine::InputScript script, int frames) {
    std::vector<std::string> seen;
    for (int frame = 1; frame <= frames; ++frame) {
        // Frame 1 plays at 0.0 s and frame 11 at 1.0 s, so an "at" time between two frames comes
        // out on the later one.
        for (const engine::InputEvent& e : script.TakeDue(frame, 0.1 * (frame - 1))) {
            std::string word = std::to_string(frame) + ":";
            switch (e.type) {
                case InputEventType::PointerDown:
                    word += "down";
                    break;
                case InputEventType::PointerMove:
                    word += "move";
                    break;
                case InputEventType::PointerUp:
                    word += "up";
                    break;
                case InputEventType::KeyDown:
                    word += "key-down";
                    break;
                case InputEventType::KeyUp:
                    word += "key-up";
                    break;
            }
            // Keys are shown by their numeric code. Positions are cut to whole pixels, so 5.5
            // appears as 5.
            if (e.type == InputEventType::KeyDown || e.type == InputEventType::KeyUp)
                word += " " + std::to_string(static_cast<int>(e.key));
            else
                word += " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                        std::to_string(static_cast<int>(e.position.y));
            seen.push_back(word);
        }
    }
    return seen;
}

// Gives the same number that Play writes, so expectations can name the key instead of its code.
std::string Key(KeyCode key) {
    return std::to_string(static_cast<int>(key));
}

TEST(InputScriptFileTest, EventsLandOnTheirFramesAndTimes) {
    std::string whyNot;
    const auto script = app::ParseInputScript(R"(# a comment line

frame 2 tap 10 20          # down now, up in frame 3
FRAME 4 key c
frame 5 drag 0 0 30 0 3
at 0.95 key-down F12
at 1.0 key-up escape
at 1.0 move 5.5 6
)",
                                              &whyNot);
    ASSERT_TRUE(script.has_value()) << whyNot;
    // Frame 5 first gets the release of the key pressed in frame 4, then the start of the drag.
    // The drag covers 30 pixels in 3 frames, 10 a frame, and its last step is the release in frame
    // 8 instead of a move. The 0.95 event misses frame 10, at 0.9 s, and so shares frame 11 with
    // the two events at 1.0 s, in the order they were written.
    EXPECT_EQ(Play(*script, 12),
              (std::vector<std::string>{"2:down 10,20", "3:up 10,20", "4:key-down " + Key(KeyCode::C),
                                        "5:key-up " + Key(KeyCode::C), "5:down 0,0", "6:move 10,0",
                                        "7:move 20,0", "8:up 30,0", "11:key-down " + Key(KeyCode::F12),
                                        "11:key-up " + Key(KeyCode::Escape), "11:move 5,6"}));
}

// Key names are checked through a whole script line because the key parser is private to its
// source file. The mixed letter case in the table shows that case does not matter.
TEST(InputScriptFileTest, KeyNamesCoverTheKeysTheGameReads) {
    const std::vector<std::pair<std::string, KeyCode>> table = {
        {"a", KeyCode::A},
        {"Z", KeyCode::Z},
        {"0", KeyCode::Alpha0},
        {"9", KeyCode::Alpha9},
        {"up", KeyCode::UpArrow},
        {"Down", KeyCode::DownArrow},
        {"LEFT", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow},
        {"space", KeyCode::Space},
        {"return", KeyCode::Return},
        {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab},
        {"f1", KeyCode::F1},
        {"F12", KeyCode::F12},
    };
    for (const auto& [name, key] : table) {
        // The text has no final newline, so this also covers a last line that ends with the text.
        const auto script = app::ParseInputScript("frame 1 key-down " + name);
        ASSERT_TRUE(script.has_value()) << name;
        EXPECT_EQ(Play(*script, 1), std::vector<std::string>{"1:key-down " + Key(key)}) << name;
    }
}

TEST(InputScriptFileTest, BadLinesAreRefusedWithTheirLineNumber) {
    // Each row is a script and a fragment of its error. The "\n\nsoon" row shows that blank lines
    // are counted. "nan" parses as a number and is refused only for not being finite.
    // 9223372036854775807 is the largest 64-bit signed value: adding 1 to it would overflow, so
    // the range check has to come before any sum.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"frame 1", "line 1: expected"},
        {"\n\nsoon 1 tap 1 1", "line 3: a line starts with \"frame\" or \"at\""},
        {"frame 0 tap 1 1", "whole number from 1"},
        {"frame x tap 1 1", "whole number from 1"},
        {"at -1 down 1 1", "seconds from 0"},
        {"at nan down 1 1", "seconds from 0"},
        {"frame 1 tap 1", "takes 2 arguments"},
        {"frame 1 tap one 2", "X and Y"},
        {"at 1 tap 1 1", "needs \"frame N\""},
        {"at 1 key Z", "needs \"frame N\""},
        {"frame 1 drag 0 0 1 1 0", "number of frames from 1"},
        {"frame 9223372036854775807 tap 1 1", "whole number from 1 to 10000000"},
        {"frame 10000001 key A", "whole number from 1 to 10000000"},
        {"frame 1 drag 0 0 1 1 10001", "number of frames from 1 to 10000"},
        {"frame 1 drag 0 0 1 1 9223372036854775807", "number of frames from 1 to 10000"},
        // Ten long drags make 100010 events, one more than a script may hold.
        {Repeat("frame 1 drag 0 0 500 500 10000\n", 10),
         "line 10: the script asks for more than 100000 events"},
        // A huge word is quoted by its start only.
        {"frame 1 " + std::string(400000, 'q') + " 1",
         "unknown event \"" + std::string(40, 'q') + "\"... (400000 bytes)"},
        {"frame 1 key-down F13", "unknown key \"F13\""},
        {"frame 1 jump", "unknown event \"jump\""},
    };
    for (const auto& [text, mentions] : cases) {
        // The trace is cut to 80 characters because one of the scripts holds a word of 400000
        // bytes.
        SCOPED_TRACE(text.substr(0, 80));
        std::string whyNot;
        EXPECT_FALSE(app::ParseInputScript(text, &whyNot).has_value());
        EXPECT_NE(whyNot.find(mentions), std::string::npos) << "gave \"" << whyNot << "\"";
    }
    // The bounds themselves are allowed.
    const std::string atTheBounds =
        Repeat("frame 1 drag 0 0 500 500 10000\n", 9) + "frame 10000000 drag 0 0 1 1 9990\n";
    // Nine drags make 9 x 10001 = 90009 events and the last adds 9991, exactly 100000. That last
    // drag starts on the highest frame allowed and runs on past it, since the bound applies to the
    // frame written in the line.
    EXPECT_TRUE(app::ParseInputScript(atTheBounds).has_value());
}

TEST(InputScriptFileTest, FilesAreReadAndAMissingOneIsNamed) {
    const auto path =
        std::filesystem::temp_directory_path() / ("script-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(path) << "frame 1 down 1 2\nframe 2 bogus\n";
    std::string whyNot;
    EXPECT_FALSE(app::LoadInputScriptFile(path, &whyNot).has_value());
    EXPECT_NE(whyNot.find("line 2"), std::string::npos) << whyNot;
    EXPECT_NE(whyNot.find(path.filename().string()), std::string::npos) << whyNot;
    // Opening the stream again truncates the file, so the bad line is gone.
    std::ofstream(path) << "frame 1 down 1 2\n";
    // whyNot is left out here, which covers its null default on the successful path.
    EXPECT_TRUE(app::LoadInputScriptFile(path).has_value());
    std::filesystem::remove(path);
    // With the file removed, the failure comes from opening it, so the reason has no line number.
    EXPECT_FALSE(app::LoadInputScriptFile(path, &whyNot).has_value());
    EXPECT_NE(whyNot.find("cannot read"), std::string::npos);
}

}  // namespace
