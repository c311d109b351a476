// The cross-promotion panel from a template: it shows only with a cached promotion, plays the cached video
// on its image, reports the impression and the click, and hides itself when the video fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/browser/UrlOpener.h"
#include "platform/video/VideoPlayer.h"
#include "sdk/ads/CrossPromotionPanel.h"
#include "sdk/ads/VekoCrossPromo.h"
#include "sdk/core/Constants.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/tests/AdsTestSupport.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using platform::browser::UrlOpener;
using platform::video::VideoPlayer;
using veko::CrossPromotionPanel;

// Builds the panel's object tree in code as a template and plays a cached promotion through it.
// CachePromotion fills the preferences and the cache folder and creates the VekoCrossPromo
// component; Panel then instantiates the template, and the test calls Show and steps frames while
// the video is prepared, played and reported as started. Results are read from the UI objects, the
// player, the recorded link calls and the addresses kept by UrlOpener. Playback advances across
// frames, so the number of Step calls between checks matters.
class AdsCrossPromotionPanelTest : public sdk_test::AdsTest {
protected:
    AdsCrossPromotionPanelTest() : scope(WithDataPath(dir.Path())) {
        // Reset here and in the destructor so that pages opened in one test do not show up in
        // another's list.
        UrlOpener::Install(nullptr);
        // The function runs at Instantiate, not here. The player and the panel component sit on
        // the root, while the part that is shown and hidden is a child, so hiding it leaves both
        // of their objects active.
        world.Templates().Register("CrossPromo", [](engine::GameObject& root) {
            auto* player = root.AddComponent<VideoPlayer>();
            engine::RectTransform* panelRoot = engine::CreateUiObject("Panel");
            panelRoot->GetTransform().SetParent(&root.GetTransform());
            auto* image = panelRoot->GetGameObject().AddComponent<engine::RawImage>();
            auto* headline =
                engine::CreateUiObject("Headline", panelRoot)->GetGameObject().AddComponent<engine::Text>();
            auto* button =
                engine::CreateUiObject("Button", panelRoot)->GetGameObject().AddComponent<engine::Text>();
            // Starts hidden, so an active object after Show is the panel's own doing.
            panelRoot->GetGameObject().SetActive(false);
            // The references are assigned after AddComponent returns, so they are still unset
            // while the component is being added.
            auto* panel = root.AddComponent<CrossPromotionPanel>();
            panel->Player = player;
            panel->HeadlineText = headline;
            panel->ButtonText = button;
            panel->Image = image;
            panel->CrossPromoGO = &panelRoot->GetGameObject();
        });
        // The base fixture does not record these two links. The lambdas capture this, and the base
        // destructor clears all links, so none of them outlives the fixture.
        veko::AdsLinks::Get().logCrossPromoImpression = [this](const std::string& id, const std::string& name,
                                                               const std::string& creative) {
            calls.push_back("impression " + id + " " + name + " " + creative);
        };
        veko::AdsLinks::Get().logCrossPromoClick = [this](const std::string& id, const std::string& name,
                                                          const std::string& creative) {
            calls.push_back("click " + id + " " + name + " " + creative);
        };
    }
    ~AdsCrossPromotionPanelTest() override { UrlOpener::Install(nullptr); }

    // Starts from a copy of the current facts, so everything except the data path stays as it was.
    static engine::DeviceFacts WithDataPath(const std::filesystem::path& path) {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.persistentDataPath = path;
        return facts;
    }
    // Without the video the promotion is still held, which is how a test gets a panel that opens
    // and then fails to play.
    void CachePromotion(bool withVideo) {
        veko::PrefsStorage::Instance().SetString(
            veko::Constants::CrossPromotionData,
            R"({"game_id": "g9", "game_name": "Other", "creative": "c1", "text": "Play Other!",
                "button_text": "Get", "android_bundle_id": "com.other", "url": "https://cdn/promo.mp4"})");
        veko::PrefsStorage::Instance().SetString(veko::Constants::CrossPromotionCacheTime,
                                                 std::to_string(veko::AdsClock::UtcNowMilliseconds()));
        const std::filesystem::path folder = dir.Path() / veko::VekoCrossPromo::kFolderName;
        std::filesystem::create_directories(folder);
        if (withVideo)
            std::ofstream(folder / "g9.mp4") << "video";
        // Comes last because the component reads the record, the time and the folder when it is
        // created.
        engine::GameObject::Create("cache")->AddComponent<veko::VekoCrossPromo>();
    }
    // Each call builds another copy of the template, so a test keeps the pointer instead of
    // calling again.
    CrossPromotionPanel* Panel() {
        engine::GameObject* root = world.Instantiate("CrossPromo");
        return root->GetComponent<CrossPromotionPanel>();
    }

    test_support::TemporaryDirectory dir;
    engine::ScopedDeviceFacts scope;
};

TEST_F(AdsCrossPromotionPanelTest, WithoutACachedPromotionShowDoesNothingAtAll) {
    // At Debug level even the least important line would be captured, which gives the empty log
    // below its meaning.
    veko::Log::SetLogLevel(veko::LogLevel::Debug);
    CrossPromotionPanel* panel = Panel();
    // Drops whatever instantiating the template logged, so that only Show and the next frame are
    // judged.
    log.Clear();
    panel->Show();
    Step(0.1);
    EXPECT_FALSE(panel->CrossPromoGO->ActiveSelf());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AdsCrossPromotionPanelTest, TheCachedVideoPlaysOnTheImageAndTheClickOpensTheStorePage) {
    CachePromotion(true);
    CrossPromotionPanel* panel = Panel();
    panel->Show();
    EXPECT_TRUE(panel->CrossPromoGO->ActiveSelf());
    EXPECT_EQ(panel->HeadlineText->GetText(), "Play Other!");
    EXPECT_EQ(panel->ButtonText->GetText(), "Get");
    // The folder name is spelled out here instead of taken from kFolderName, so a change to that
    // constant shows up as a failure.
    EXPECT_EQ(panel->Player->Url(), "file://" + (dir.Path() / "VekoCrossVideos" / "g9.mp4").string());

    Step(0.1);  // prepared
    Step(0.1);  // the routine sees it and plays
    EXPECT_TRUE(panel->Player->IsPlaying());
    // The image draws the player's own texture, so frames reach the screen without a copy.
    EXPECT_EQ(panel->Image->Texture(), panel->Player->Texture());
    Step(0.1);  // started
    // TakeCalls also empties the list, so the check after the click sees the click alone.
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"impression g9 Other c1"});

    panel->OnPlayClick();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"click g9 Other c1"});
    // The address is built from the record's android_bundle_id, not from its url, which names the
    // video.
    EXPECT_EQ(UrlOpener::Current().OpenedUrls(), std::vector<std::string>{"market://details?id=com.other"});

    // Hiding has to stop playback too, since the player is on the root and stays active.
    panel->Hide();
    EXPECT_FALSE(panel->CrossPromoGO->ActiveSelf());
    EXPECT_FALSE(panel->Player->IsPlaying());
}

TEST_F(AdsCrossPromotionPanelTest, AVideoThatCannotPlayHidesThePanel) {
    // The player's error is reported as a Debug line, which a higher log level would drop.
    veko::Log::SetLogLevel(veko::LogLevel::Debug);
    // The record is cached but g9.mp4 is not written, so the player is given a path it cannot
    // read.
    CachePromotion(false);
    CrossPromotionPanel* panel = Panel();
    panel->Show();
    Step(0.1);
    EXPECT_FALSE(panel->CrossPromoGO->ActiveSelf());
    EXPECT_TRUE(AnyLineContains("[DEBUG]Veko/PlayerOnErrorReceived: VideoPlayer: error: Cannot read file: "));
    // One more frame shows that no play request left over from Show starts the player after the
    // panel is hidden.
    Step(0.1);
    EXPECT_FALSE(panel->Player->IsPlaying());
    // No impression is reported for a video that never started.
    EXPECT_TRUE(calls.empty());
}

}  // namespace
