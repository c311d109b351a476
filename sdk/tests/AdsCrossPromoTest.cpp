// The cross-promotion cache: found, served or expired at creation by its age on the UTC clock, a record
// whose video is missing or does not read, game ids that would lead out of the cache folder, and the
// download and response handlers.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "platform/bridge/PlatformBridge.h"
#include "sdk/ads/VekoCrossPromo.h"
#include "sdk/core/Constants.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/tests/AdsTestSupport.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using veko::Constants;
using veko::PrefsStorage;
using veko::VekoCrossPromo;

// Runs VekoCrossPromo against real files in a temporary directory and against the record and time
// held in PrefsStorage. Cache writes those entries and, if asked, the video; Create then adds the
// component, which reads them while it is being added, so storage has to be arranged first. Ages
// are exact to the millisecond because the base fixture drives AdsClock from the manual clock,
// which moves only with Step. The handlers are called directly, and each outcome is read back from
// the component, the preferences and the folder.
class AdsCrossPromoTest : public sdk_test::AdsTest {
protected:
    AdsCrossPromoTest() : scope(WithDataPath(dir.Path())) {}

    // Static because it runs in the initializer list, before this fixture's members are all built.
    static engine::DeviceFacts WithDataPath(const std::filesystem::path& path) {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.persistentDataPath = path;
        return facts;
    }
    std::filesystem::path Folder() const { return dir.Path() / VekoCrossPromo::kFolderName; }
    // A positive age puts the stored time in the past: with the clock at 1767225600000, an age of
    // 1000 stores "1767225599000". The id is pasted into the JSON unescaped, so it must not
    // contain quotes or backslashes.
    void Cache(const std::string& gameId, std::int64_t ageMilliseconds, bool withVideo) {
        PrefsStorage::Instance().SetString(
            Constants::CrossPromotionData,
            R"({"game_id": ")" + gameId + R"(", "game_name": "Other", "url": "https://cdn/x/promo.mp4"})");
        PrefsStorage::Instance().SetString(
            Constants::CrossPromotionCacheTime,
            std::to_string(veko::AdsClock::UtcNowMilliseconds() - ageMilliseconds));
        // An ofstream does not create missing directories, so the folder has to exist before the
        // video is written.
        std::filesystem::create_directories(Folder());
        if (withVideo)
            std::ofstream(Folder() / (gameId + ".mp4")) << "video";
    }
    // The pointer belongs to a component on a new game object and dangles once that object is
    // destroyed.
    VekoCrossPromo* Create() {
        return engine::GameObject::Create("cross promo")->AddComponent<VekoCrossPromo>();
    }
    // Looks at the promotion record alone; the cache time is a separate key that tests check
    // themselves.
    bool HasRecord() const { return PrefsStorage::Instance().HasKey(Constants::CrossPromotionData); }

    // Declared before scope because the constructor reads dir.Path() to build it; scope is also
    // destroyed first, while the directory still exists.
    test_support::TemporaryDirectory dir;
    engine::ScopedDeviceFacts scope;
};

TEST_F(AdsCrossPromoTest, ACacheIsServedForSixtyDaysAndThenDeletedWithItsVideo) {
    struct Case {
        std::string name;
        std::int64_t age;
        bool withVideo;
        // held means the record was read and has not expired; ready also needs the video on disk,
        // which is why the two differ in the last case.
        bool held;
        bool ready;
    };
    // The order matters: all cases share game-1.mp4, and the last one finds no video only because
    // the expired case before it had the file deleted.
    const Case cases[] = {
        {"exactly 60 days old", VekoCrossPromo::kCacheLifetimeMilliseconds, true, true, true},
        {"one millisecond older", VekoCrossPromo::kCacheLifetimeMilliseconds + 1, true, false, false},
        {"video missing", 1000, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cache("game-1", c.age, c.withVideo);
        VekoCrossPromo* promo = Create();
        int readySignals = 0;
        // Subscribed after creation and before Init, so the count covers signals from Init onward.
        promo->OnCrossPromotionReady.Subscribe([&] { ++readySignals; });
        promo->Init("ad-id");
        EXPECT_EQ(promo->Game().has_value(), c.held);
        EXPECT_EQ(promo->IsReady(), c.ready);
        EXPECT_EQ(readySignals, c.ready ? 1 : 0);
        EXPECT_EQ(HasRecord(), c.held);
        // Both keys must go together; a time left without its record would describe nothing.
        EXPECT_EQ(PrefsStorage::Instance().HasKey(Constants::CrossPromotionCacheTime), c.held);
        // In the case without a video, held is true although no file exists, so this comparison
        // would not apply.
        if (c.withVideo) {
            EXPECT_EQ(std::filesystem::exists(Folder() / "game-1.mp4"), c.held);
        }
        // The subscribed lambda refers to this pass's readySignals, so the component goes before
        // the counter leaves scope.
        engine::Object::DestroyImmediate(&promo->GetGameObject());
    }
}

TEST_F(AdsCrossPromoTest, AStoredTimeAtTheInt64MinimumIsExpiredNotOverflowed) {
    Cache("game-1", 0, true);
    // Replaces only the time Cache wrote. Subtracting the int64 minimum from a present-day time
    // gives a result above the int64 maximum, which is undefined behaviour for signed integers, so
    // the age cannot be computed by plain subtraction.
    PrefsStorage::Instance().SetString(Constants::CrossPromotionCacheTime,
                                       std::to_string(std::numeric_limits<std::int64_t>::min()));
    VekoCrossPromo* promo = Create();
    EXPECT_FALSE(promo->Game().has_value());
    EXPECT_FALSE(promo->IsReady());
    EXPECT_FALSE(HasRecord());
    EXPECT_FALSE(std::filesystem::exists(Folder() / "game-1.mp4"));
}

TEST_F(AdsCrossPromoTest, AnUnreadableCacheIsLoggedAndNothingIsHeld) {
    // The id is a number where Cache writes a string, so the record is valid JSON but does not
    // read as a promotion.
    PrefsStorage::Instance().SetString(Constants::CrossPromotionData, R"({"game_id": 7})");
    PrefsStorage::Instance().SetString(Constants::CrossPromotionCacheTime, "0");
    VekoCrossPromo* promo = Create();
    EXPECT_FALSE(promo->Game().has_value());
    EXPECT_FALSE(promo->IsReady());
    // Cache has not been called in this test yet, so the component itself made the folder, even
    // though reading failed.
    EXPECT_TRUE(std::filesystem::is_directory(Folder()));
    EXPECT_FALSE(log.Lines().empty());  // the failure, at the default level Error

    engine::Object::DestroyImmediate(&promo->GetGameObject());
    Cache("game-1", 0, true);
    // This time the record and the video are good and only the time is not a number; that alone is
    // enough for nothing to be held.
    PrefsStorage::Instance().SetString(Constants::CrossPromotionCacheTime, "yesterday");
    promo = Create();
    EXPECT_FALSE(promo->Game().has_value());
    EXPECT_FALSE(promo->IsReady());

    // A format no int holds.
    for (const char* format : {"1e300", "-1e300", "2147483648", "1e400"}) {
        // 2147483648 is one past the largest 32-bit int, 1e300 and -1e300 fit a double but no
        // integer type, and 1e400 is beyond a double as well.
        SCOPED_TRACE(format);
        engine::Object::DestroyImmediate(&promo->GetGameObject());
        // Without this, a line from the previous format would satisfy the check below.
        log.Clear();
        Cache("game-1", 0, true);
        // The time and the video from Cache stay valid, which leaves the format as the only reason
        // to fail.
        PrefsStorage::Instance().SetString(Constants::CrossPromotionData,
                                           std::string(R"({"game_id": "game-1", "format": )") + format + "}");
        promo = Create();
        EXPECT_FALSE(promo->Game().has_value());
        EXPECT_FALSE(log.Lines().empty());
    }
}

TEST_F(AdsCrossPromoTest, AGameIdThatLeadsOutOfTheCacheFolderNamesNoFile) {
    // Sits beside the cache folder, exactly where the folder joined with "../precious.mp4" leads.
    const std::filesystem::path outside = dir.Write("precious.mp4", "keep me");
    Cache("../precious", VekoCrossPromo::kCacheLifetimeMilliseconds + 1, false);
    VekoCrossPromo* promo = Create();  // expired: its video would be deleted
    EXPECT_FALSE(HasRecord());
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_FALSE(promo->VideoPath().has_value());
}

TEST_F(AdsCrossPromoTest, ADownloadedVideoIsWrittenTimedAndAnnounced) {
    // No video yet: the game is held but not ready, which is the state a finished download
    // completes.
    Cache("game-2", 1000, false);
    VekoCrossPromo* promo = Create();
    ASSERT_TRUE(promo->Game().has_value());
    int readySignals = 0;
    promo->OnCrossPromotionReady.Subscribe([&] { ++readySignals; });

    // Moves the clock so the stored time shows when the download ended: the entry starts at
    // creation time minus 1000 ms and must end at creation time plus 2000 ms.
    Step(2.0);
    promo->OnVideoDownloadComplete({1, 2, 3});
    EXPECT_TRUE(promo->IsReady());
    EXPECT_EQ(readySignals, 1);
    EXPECT_EQ(std::filesystem::file_size(Folder() / "game-2.mp4"), 3u);
    EXPECT_EQ(PrefsStorage::Instance().GetString(Constants::CrossPromotionCacheTime),
              std::to_string(veko::AdsClock::UtcNowMilliseconds()));

    promo->OnVideoDownloadComplete({});  // an empty download: the error path deletes the cache
    EXPECT_FALSE(std::filesystem::exists(Folder() / "game-2.mp4"));
    EXPECT_FALSE(HasRecord());
    // Still one: the failed download announces nothing.
    EXPECT_EQ(readySignals, 1);
}

TEST_F(AdsCrossPromoTest, AResponseOfInstalledGamesOnlyDeletesTheCache) {
    platform::bridge::PlatformBridge::Current().Companion().SetInstalledApps({"com.other.game"});
    Cache("game-3", 1000, true);
    VekoCrossPromo* promo = Create();
    veko::GetCrossPromotionResponse installed;
    installed.AndroidBundleId = "com.other.game";
    // The cached game-3 is not the game in the response; the cache goes because the response
    // offers nothing that is not installed.
    promo->OnGetCrossPromotionResponse({installed});
    EXPECT_FALSE(HasRecord());
    EXPECT_FALSE(std::filesystem::exists(Folder() / "game-3.mp4"));

    // The first response removed the record and the video, so both are written again for the
    // second.
    Cache("game-3", 1000, true);
    veko::GetCrossPromotionResponse fresh;
    fresh.AndroidBundleId = "com.new.game";
    // One game that is not installed is enough to keep the cache, even with an installed one
    // listed before it.
    promo->OnGetCrossPromotionResponse({installed, fresh});
    EXPECT_TRUE(HasRecord());  // a game to promote: nothing changes
}

}  // namespace
