/*
 * Tries candidate directories in a fixed order and returns the first one holding the marker file,
 * so an early match hides the later ones.
 */
#include "app/AssetDirectory.h"

#include <system_error>

namespace app {

namespace {

bool HoldsAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    // An empty path joined with the marker would test the working directory, hence the first
    // check. A file system error counts as "not here" and throws nothing.
    return !dir.empty() && std::filesystem::is_regular_file(dir / kAssetMarker, ec);
}

}  // namespace

std::optional<std::filesystem::path> FindAssetRoot(const std::filesystem::path& start,
                                                   const std::filesystem::path& executable,
                                                   const std::filesystem::path& sourceTree) {
    if (HoldsAssets(start))
        return start;
    std::error_code ec;
    const std::filesystem::path exeDir = std::filesystem::weakly_canonical(executable, ec).parent_path();
    if (!ec && !exeDir.empty()) {
        if (HoldsAssets(exeDir))
            return exeDir;
        // Installed: the data is not above the executable but beside its folder.
        const std::filesystem::path installed = exeDir.parent_path() / kInstalledDataDir;
        if (HoldsAssets(installed))
            return installed;
        // The root is its own parent, which ends the climb: from /a/b it tries /a, then /.
        for (std::filesystem::path dir = exeDir; dir.parent_path() != dir;) {
            dir = dir.parent_path();
            if (HoldsAssets(dir))
                return dir;
        }
    }
    if (HoldsAssets(sourceTree))
        return sourceTree;
    return std::nullopt;
}

std::filesystem::path BuiltFromSourceTree() {
    return BANDSPONGE_SOURCE_DIR;
}

}  // namespace app
