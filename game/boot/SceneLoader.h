#pragma once
// The boot scene's loader (a component kept across scene loads): fetches the app-services remote
// configuration, copies the game's remote settings into GameSettings, starts the SDK (Veko::Init) and then
// loads the game scene "Game".
//
//   created       kept across scene loads; remote values are to be applied
//   first frame   defaults of the remote configuration set to none, then one fetch (always from the server);
//                 its end is settled by the fetch status: success activates the fetched values and is ready
//                 once they are active; pending ("Pending"), failure ("Throttled", "Error" or no line by its
//                 reason) and anything else are ready at once. A fetch ending after the change has begun is
//                 ignored
//   every frame   until the change has begun: when ready, or after more than kWaitLimitSeconds of summed
//                 frame time, ChangeScene; otherwise the frame's game time is added to the wait
//   ChangeScene   once: the remote settings go into GameSettings only when the fetch succeeded (its failure
//                 reporting included), "SceneLoader Finished!!!", Veko::Init, the loading bar is full 1.2 s
//                 later and the game scene loads 1.5 s later (game time)
//
//   enabled       subscribes to VekoAds::AdsRequested, for the run: each raise shows the banner
//
// The ready flags are atomic: an answer may arrive from another thread. The corrupt-remote-data event of
// the settings' reading goes to the app-services analytics only, not to the publisher's tracker.

#include <atomic>
#include <string_view>

#include "engine/core/Component.h"

namespace Core {

class SceneLoader : public engine::Component {
public:
    static constexpr std::string_view kGameSceneName = "Game";
    static constexpr float kWaitLimitSeconds = 8.0f;
    static constexpr float kBarFullAfterSeconds = 1.2f;
    static constexpr float kGameSceneAfterSeconds = 1.5f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void ChangeScene();

    bool IsReady() const { return isReady_; }
    bool IsCompleted() const { return isCompleted_; }
    bool IsRemoteFetched() const { return isRemoteFetched_; }

private:
    void FetchComplete();

    std::atomic<bool> isCompleted_{false};
    std::atomic<bool> isRemoteFetched_{false};
    bool shouldFetchRemote_ = true;
    float timer_ = 0.0f;
    std::atomic<bool> isReady_{false};
};

}  // namespace Core
