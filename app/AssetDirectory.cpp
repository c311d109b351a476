#include "app/AssetDirectory.h"

#include <system_error>

namespace app {

namespace {

bool HoldsAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    return !dir.empty() && std::filesystem::is_regular_file(dir / kAssetMarker, ec);
}

}  // namespace

std::optional<std::filesystem::path> FindAssetRoot(const std::filesystem::path& start,
                                                   const std::filesystem::path& executable) {
    if (HoldsAssets(start))
        return start;
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::weakly_canonical(executable, ec).parent_path();
    if (ec)
        return std::nullopt;
    for (;;) {
        if (HoldsAssets(dir))
            return dir;
        if (dir == dir.root_path() || dir.parent_path() == dir)
            return std::nullopt;
        dir = dir.parent_path();
    }
}

}  // namespace app
