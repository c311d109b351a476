/*
 * Checks the order in which app::FindAssetRoot looks for the game's data, using small folder trees
 * built on disk. The fixture makes a tree in the temporary directory for each test and removes it
 * afterwards. The two precedence tests plant the marker in one folder after another, from the
 * lowest precedence to the highest, so a new winner is shown to beat the folders already planted.
 */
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
    // The process id keeps test processes running at the same time out of each other's trees.
    AssetDirectoryTest() : root_(fs::temp_directory_path() / ("assets-" + std::to_string(::getpid()))) {
        fs::create_directories(root_ / "game" / "build" / "app");
        fs::create_directories(root_ / "elsewhere");
        std::ofstream(root_ / "game" / "build" / "app" / "bandsponge") << "";
    }
    ~AssetDirectoryTest() override { fs::remove_all(root_); }

    // The temporary stream closes at the end of its statement, so the marker is on disk before the
    // next lookup.
    void GiveAssets(const fs::path& dir) {
        fs::create_directories((dir / app::kAssetMarker).parent_path());
        std::ofstream(dir / app::kAssetMarker) << "{}";
    }

    fs::path root_;
};

TEST_F(AssetDirectoryTest, TheWorkingDirectoryWinsThenTheExecutablesFolderAndItsParents) {
    const fs::path executable = root_ / "game" / "build" / "app" / "bandsponge";
    EXPECT_EQ(app::FindAssetRoot(root_ / "elsewhere", executable), std::nullopt) << "no data anywhere";

    // The search has to climb from build/app through build to reach this folder.
    GiveAssets(root_ / "game");
    EXPECT_EQ(app::FindAssetRoot(root_ / "elsewhere", executable), root_ / "game") << "above the executable";

    GiveAssets(root_ / "game" / "build" / "app");
    EXPECT_EQ(app::FindAssetRoot(root_ / "elsewhere", executable), root_ / "game" / "build" / "app")
        << "the nearest to the executable";

    GiveAssets(root_ / "elsewhere");
    EXPECT_EQ(app::FindAssetRoot(root_ / "elsewhere", executable), root_ / "elsewhere")
        << "the working directory first";
}

// Here the executable sits in prefix/bin and the source tree is passed as the third argument,
// which the other tests leave out.
TEST_F(AssetDirectoryTest, InstalledDataBeatsTheFoldersAboveAndTheSourceTreeComesLast) {
    fs::create_directories(root_ / "prefix" / "bin");
    const fs::path executable = root_ / "prefix" / "bin" / "bandsponge";
    std::ofstream(executable) << "";
    const fs::path source = root_ / "source";

    GiveAssets(source);
    EXPECT_EQ(app::FindAssetRoot(root_ / "elsewhere", executable, source), source)
        << "a build directory anywhere falls back to its source tree";

    GiveAssets(root_);
    EXPECT_EQ(app::FindAssetRoot(root_ / "elsewhere", executable, source), root_) << "above the executable";

    GiveAssets(root_ / "prefix" / app::kInstalledDataDir);
    EXPECT_EQ(app::FindAssetRoot(root_ / "elsewhere", executable, source),
              root_ / "prefix" / app::kInstalledDataDir)
        << "bin/bandsponge with share/bandsponge";
}

// GiveAssets is not called, so the folders exist without the marker file; a lookup that matched
// folder names alone would fail here.
TEST_F(AssetDirectoryTest, AFolderNamedAssetsWithoutTheLevelsIsNotTheGamesData) {
    fs::create_directories(root_ / "elsewhere" / "assets" / "levels");
    EXPECT_EQ(app::FindAssetRoot(root_ / "elsewhere", root_ / "game" / "build" / "app" / "bandsponge"),
              std::nullopt);
}

}  // namespace
