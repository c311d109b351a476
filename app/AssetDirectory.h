#pragma once
// Where the game's data files are. The game reads them by paths relative to its working directory
// ("assets/levels/levels.json", "assets/audio/...", the SDK's "assets/Veko*.json"), as `make run` and the
// tests start it from the project's root. Started from elsewhere, the executable looks for them beside
// itself: in its own folder, in the installed layout (bin/bandsponge with share/bandsponge/assets), in the
// folders above it (a build tree under the project), and last in the source tree it was built from (a build
// directory anywhere else).
//
//   FindAssetRoot(start, executable, sourceTree)
//       the first directory holding kAssetMarker: `start`; the executable's directory; its
//       ../share/bandsponge; each parent of the executable's directory; `sourceTree` (may be empty).
//       Nothing when none does.
//   BuiltFromSourceTree()   the project's source directory this executable was compiled from

#include <filesystem>
#include <optional>
#include <string_view>

namespace app {

inline constexpr std::string_view kAssetMarker = "assets/levels/levels.json";
inline constexpr std::string_view kInstalledDataDir = "share/bandsponge";

std::optional<std::filesystem::path> FindAssetRoot(const std::filesystem::path& start,
                                                   const std::filesystem::path& executable,
                                                   const std::filesystem::path& sourceTree = {});

std::filesystem::path BuiltFromSourceTree();

}  // namespace app
