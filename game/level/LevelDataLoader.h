#pragma once
// Reads the level content file (assets/levels/levels.json, written by tools/levelgen).
//
//   Parse(text, whyNot)      the content, or nothing when the text is not a sound content file; whyNot then
//                            names the first fault (field and level)
//   LoadFile(path, whyNot)   the same for a file
//   LoadDefault()            the content of kDefaultPath, read once per process and shared; nullptr (with an
//                            error line) when it cannot be read
//
// A sound file has format 1, at least one sponge (no side longer than kLongestSpongeSide, numbers within the
// float range), and levels whose ids are their positions in the list; every
// level names a sponge of the file, and its pegs are indexed by position with twins that are other pegs of
// the level and name them back. Whether a level is playable (pegs on the top, pairs long enough and on
// distinct lines, one end of type 1 per pair, move count = pairs) is LevelRules' business, not the loader's.
//
// Example:
//   std::string whyNot;
//   auto content = Gameplay::LevelDataLoader::LoadFile("assets/levels/levels.json", &whyNot);
//   if (!content) engine::Logger::Error(whyNot);

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/level/LevelData.h"

namespace Gameplay {

class LevelDataLoader {
public:
    static constexpr std::string_view kDefaultPath = "assets/levels/levels.json";
    static constexpr int kFormat = 1;
    // Twice the side of the largest shipped sponge; a longer side is refused.
    static constexpr float kLongestSpongeSide = 12.0f;

    static std::optional<LevelContent> Parse(std::string_view text, std::string* whyNot = nullptr);
    static std::optional<LevelContent> LoadFile(const std::filesystem::path& path,
                                                std::string* whyNot = nullptr);
    static std::shared_ptr<const LevelContent> LoadDefault();
};

}  // namespace Gameplay
