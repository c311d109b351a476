/*
 * Checks when preference writes reach the disk and what reads return for missing or differently
 * typed keys. The fixture makes a store on a temporary file the one behind engine::Prefs, which
 * PrefsStorage uses too. To see what has really been saved, a test opens a second store on that
 * file, as a later run would, and compares it with the live one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/Prefs.h"
#include "sdk/core/Constants.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/tests/SdkCoreTestSupport.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using veko::PrefsStorage;

// The SDK's writes against a file store: what a second store opened on the same file sees is what was saved.
class PrefsStorageTest : public sdk_test::SdkCoreTest {
protected:
    PrefsStorageTest() : file(directory.Path() / "prefs.sqlite") {
        engine::Prefs::Use(engine::PreferenceStore::OpenFile(file));
    }
    // Runs before the members are destroyed, so the file store is replaced before its directory
    // goes away.
    ~PrefsStorageTest() override { engine::Prefs::Use(nullptr); }

    std::unique_ptr<engine::PreferenceStore> OnDisk() const {
        return engine::PreferenceStore::OpenFile(file);
    }

    // Must stay declared before file, whose initialiser takes its path from it.
    test_support::TemporaryDirectory directory;
    std::filesystem::path file;
};

TEST_F(PrefsStorageTest, EveryWriteIsOnDiskAtOnce) {
    PrefsStorage& prefs = PrefsStorage::Instance();
    prefs.SetString(veko::Constants::AppVersion, "1.2.0");
    prefs.SetInt(veko::Constants::ConfigLogLevel, 3);
    prefs.SetFloat("Veko.CVT.T", 0.25f);

    const auto disk = OnDisk();
    // The keys are spelled out to pin the constants' text: a changed constant would no longer find
    // values already stored.
    EXPECT_EQ(disk->GetString("Veko.AppVersion"), "1.2.0");
    EXPECT_EQ(disk->GetInt("Veko.Config.LogLevel"), 3);
    EXPECT_EQ(disk->GetFloat("Veko.CVT.T"), 0.25f);
}

TEST_F(PrefsStorageTest, DeleteSavesEvenForAnAbsentKeyAndReadsNeverSave) {
    PrefsStorage& prefs = PrefsStorage::Instance();
    prefs.SetInt("Veko.RateUsShown", 1);
    engine::Prefs::SetInt("Veko.CVT.Lvl", 7);  // a direct write, not yet saved

    EXPECT_EQ(prefs.GetInt("Veko.CVT.Lvl"), 7);
    EXPECT_TRUE(prefs.HasKey("Veko.CVT.Lvl"));
    EXPECT_FALSE(OnDisk()->HasKey("Veko.CVT.Lvl"));  // the reads saved nothing

    // Nothing is removed, yet the save covers the whole store and carries the pending 7 with it.
    prefs.Delete("Veko.Absent");
    const auto afterAbsent = OnDisk();
    EXPECT_EQ(afterAbsent->GetInt("Veko.CVT.Lvl"), 7);  // the delete saved the store
    EXPECT_FALSE(afterAbsent->HasKey("Veko.Absent"));

    prefs.Delete("Veko.RateUsShown");
    EXPECT_FALSE(OnDisk()->HasKey("Veko.RateUsShown"));
    EXPECT_FALSE(prefs.HasKey("Veko.RateUsShown"));
}

TEST_F(PrefsStorageTest, AbsentOrOtherTypedKeysReadAsTheDefault) {
    PrefsStorage& prefs = PrefsStorage::Instance();
    EXPECT_FALSE(prefs.HasKey(veko::Constants::ConfigLogLevel));
    EXPECT_EQ(prefs.GetInt(veko::Constants::ConfigLogLevel), 0);
    EXPECT_EQ(prefs.GetInt(veko::Constants::ConfigLogLevel, -1), -1);
    EXPECT_EQ(prefs.GetString(veko::Constants::FCMToken), "");
    EXPECT_EQ(prefs.GetFloat("Veko.CVT.B"), 0.0f);

    prefs.SetString("Veko.Mixed", "text");
    // Another type does not convert or throw; the default 5 comes back although the key exists.
    EXPECT_EQ(prefs.GetInt("Veko.Mixed", 5), 5);
    EXPECT_TRUE(prefs.HasKey("Veko.Mixed"));
}

}  // namespace
