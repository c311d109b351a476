#pragma once
// The --input-script file: pointer and key events for the engine's InputScript, one a line.
//
//   <when> <event> [arguments]          when: "frame N" (N from 1) or "at SECONDS" (unscaled time)
//
//   event                  arguments           with
//   down / move / up       X Y                 frame or at    the primary pointer, screen pixels from the
//                                                             bottom-left corner, y up
//   tap                    X Y                 frame          down, and up one frame later
//   drag                   X1 Y1 X2 Y2 FRAMES  frame          down, a straight move over FRAMES frames, up
//   key-down / key-up      KEY                 frame or at
//   key                    KEY                 frame          down, and up one frame later
//
// Keys: A..Z, 0..9, Up, Down, Left, Right, Space, Escape, Return, Backspace, Tab, F1..F12 (any letter case).
// Bounds: frames 1 to 10000000, drags of 1 to 10000 frames, at most 100000 events in all (a tap, a key and a
// drag count each event they make); error lines quote at most 40 bytes of a word.
// "#" starts a comment; blank lines are skipped. Example:
//   # skip the level with the debug key, then tap the centre of a 540 x 960 screen
//   frame 30 key C
//   at 1.5 down 270 480
//   at 1.6 up 270 480
//
//   ParseInputScript(text, whyNot)       the script, or nothing with "line N: ..." in whyNot
//   LoadInputScriptFile(path, whyNot)    the same for a file

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"

namespace app {

std::optional<engine::InputScript> ParseInputScript(std::string_view text, std::string* whyNot = nullptr);
std::optional<engine::InputScript> LoadInputScriptFile(const std::filesystem::path& path,
                                                       std::string* whyNot = nullptr);

}  // namespace app
