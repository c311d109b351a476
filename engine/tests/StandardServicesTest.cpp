/*
 * Checks what StandardServices adds to a world while it is alive: preferences are written to disk
 * on pause and on quit, and scripted input reaches components in the frame it was written for.
 * Preferences and input are static and shared by the whole process, so the fixture points them at
 * a fresh temporary directory before a test and resets them afterwards. Saved values are read back
 * through a second store on the same file, which cannot see unsaved changes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/StandardServices.h"

namespace fs = std::filesystem;

namespace {

// Reads the file as a second process would: only what was saved is there.
int SavedInt(const fs::path& file, const std::string& key) {
    // The default of -1 means the key was never saved; the tests store positive values only.
    return engine::PreferenceStore::OpenFile(file)->GetInt(key, -1);
}

class StandardServicesTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs this writable string, which then
        // holds the real path.
        std::string pattern = (fs::temp_directory_path() / "services-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        engine::Prefs::Use(engine::PreferenceStore::OpenFile(dir_ / "prefs.sqlite"));
        engine::Input::Reset();
    }
    void TearDown() override {
        // The file store is replaced before its directory is deleted, so later preference calls do
        // not go to a removed file.
        engine::Prefs::Use(engine::PreferenceStore::InMemory());
        engine::Input::Reset();
        fs::remove_all(dir_);
    }

    fs::path dir_;
    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
};

TEST_F(StandardServicesTest, PauseAndQuitSaveThePreferenceStore) {
    engine::World world(clock_);
    engine::StandardServices services(world);
    const fs::path file = dir_ / "prefs.sqlite";

    engine::Prefs::SetInt("level", 3);
    world.Step(0.1);
    EXPECT_EQ(SavedInt(file, "level"), -1) << "a frame alone does not save";

    world.SetPaused(true);
    EXPECT_EQ(SavedInt(file, "level"), 3);

    world.SetPaused(false);
    // The new value stays in memory: the file still reads 3 after resuming, and 4 only after Quit.
    engine::Prefs::SetInt("level", 4);
    EXPECT_EQ(SavedInt(file, "level"), 3) << "resuming does not save";

    world.Quit();
    EXPECT_EQ(SavedInt(file, "level"), 4);
}

// Records what Update sees of the pointer in each frame.
class PointerWatcher : public engine::Component {
public:
    std::vector<std::int64_t> downFrames;
    void Update() override {
        if (engine::Input::GetPointerDown()) downFrames.push_back(engine::Time::FrameCount());
    }
};

TEST_F(StandardServicesTest, ScriptedInputReachesUpdateInItsFrame) {
    engine::World world(clock_);
    engine::StandardServices services(world);
    auto* watcher = engine::GameObject::Create("watcher")->AddComponent<PointerWatcher>();

    engine::InputScript script;
    // The pointer goes down in frame 3. Five steps run past it, so a press seen early, late or
    // twice would change the list.
    script.Tap(3, {10.0f, 20.0f});
    engine::Input::SetScript(std::move(script));
    for (int i = 0; i < 5; ++i) world.Step(1.0 / 60.0);

    EXPECT_EQ(watcher->downFrames, std::vector<std::int64_t>{3});
}

TEST_F(StandardServicesTest, DetachingStopsBothHooks) {
    engine::World world(clock_);
    {
        // Destroyed at the closing brace while the world lives on, so the pause below must no
        // longer save.
        engine::StandardServices services(world);
    }
    engine::Prefs::SetInt("level", 9);
    world.SetPaused(true);
    EXPECT_EQ(SavedInt(dir_ / "prefs.sqlite", "level"), -1);
}

}  // namespace
