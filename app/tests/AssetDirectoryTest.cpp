#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/AssetDirectory.h"

namespace {

namespace fs = std::filesystem;

class AssetDirectoryTest : public ::testing::Test {
protected:
    AssetDirectoryTest() : root_(fs::temp_directory_path() / ("assets-" + std::to_string(::getpid()))) {
        fs::create_directories(root_ / "game" / "build" / "app");
        fs::create_directories(root_ / "elsewhere");
        std::ofstream(root_ / "game" / "build" / "app" / "bandsponge") << "";
    }
    ~AssetDirectoryTest() override { fs::remove_all(root_); }

    void GiveAssets(const fs::path& dir) {
        fs::create_directories((dir / app::kAssetMarker).parent_path());
        std::ofstream(dir / app::kAssetMarker) << "{}";
    }

    fs::path root_;
};

TEST_F(AssetDirectoryTest, TheWorkingDirectoryWinsThenTheExecutablesFolderAndItsParents) {
    const fs::path executable = root_ / "game" / "build" / "app" / "bandsponge";
    EXPECT_EQ(app::FindAssetRoot(root_ / "elsewhere", executable), std::nullopt) << "no data anywhere";

    GiveAssets(root_ / "game");
    EXPECT_EQ(app::FindAssetRoot(root_ / "elsewhere", executable), root_ / "game") << "above the executable";

    GiveAssets(root_ / "game" / "build" / "app");
    EXPECT_EQ(app::FindAssetRoot(root_ / "elsewhere", executable), root_ / "game" / "build" / "app")
        << "the nearest to the executable";

    GiveAssets(root_ / "elsewhere");
    EXPECT_EQ(app::FindAssetRoot(root_ / "elsewhere", executable), root_ / "elsewhere")
        << "the working directory first";
}

TEST_F(AssetDirectoryTest, AFolderNamedAssetsWithoutTheLevelsIsNotTheGamesData) {
    fs::create_directories(root_ / "elsewhere" / "assets" / "levels");
    EXPECT_EQ(app::FindAssetRoot(root_ / "elsewhere", root_ / "game" / "build" / "app" / "bandsponge"),
              std::nullopt);
}

}  // namespace
