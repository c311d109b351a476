#pragma once
// Where the game's data files are. The game reads them by paths relative to its working directory
// ("assets/levels/levels.json", "assets/audio/...", the SDK's "assets/Veko*.json"), as `make run` and the
// tests start it from the project's root. Started from elsewhere, the executable looks for the folder
// beside itself and in the folders above it (the build tree lies under the project).
//
//   FindAssetRoot(start, executable)   the first directory holding kAssetMarker: `start`, then the
//                                      executable's directory and each of its parents; nothing when none does

#include <filesystem>
#include <optional>
#include <string_view>

namespace app {

inline constexpr std::string_view kAssetMarker = "assets/levels/levels.json";

std::optional<std::filesystem::path> FindAssetRoot(const std::filesystem::path& start,
                                                   const std::filesystem::path& executable);

}  // namespace app
