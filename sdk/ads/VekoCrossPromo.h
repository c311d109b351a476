#pragma once
// The cross-promotion cache: one promotional video of another of the publisher's games (a file under the
// persistent data folder "VekoCrossVideos" plus its record in "Veko.CrossPromo"), expired 60 days after
// its download ("Veko.CrossPromoCacheTime", Unix ms as text). Nothing in the SDK requests promotions or
// downloads videos: the handlers below have no callers, so in practice a cache left by an earlier
// installation is found, served or expired.
//
//   Awake        registration, kept across scene loads; the folder made; a cache at most 60 days old
//                is held (IsReady: its video file exists), an older one deleted; a record that does not
//                read is logged and nothing is held
//   Init(id)     raises OnCrossPromotionReady when the cached video exists (the id is not used)
//   IsReady(), Game(), BasePath(), VideoPath()   the cached video file: BasePath / (GameId + the URL's
//                extension); none for a game id that is not a plain file name
//   DeleteLocalData()   the held record's video file and both preferences
//   OnGetCrossPromotionResponse(list), OnGetCrossPromotionError(), OnVideoDownloadComplete(bytes)
//
// Main thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/ads/CrossPromotionRecords.h"
#include "sdk/core/AutoSingletonComponent.h"

namespace veko {

class VekoCrossPromo : public AutoSingletonComponent<VekoCrossPromo> {
public:
    static constexpr std::int64_t kCacheLifetimeMilliseconds = 5'184'000'000;  // 60 days
    static constexpr const char* kFolderName = "VekoCrossVideos";

    engine::Event<> OnCrossPromotionReady;

    void Awake() override;

    void Init(const std::string& userAdvertisingId);
    bool IsReady() const { return videoInCache_; }
    const std::optional<GetCrossPromotionResponse>& Game() const { return promoGame_; }
    const std::filesystem::path& BasePath() const { return basePath_; }
    // The held record's video file; nothing without a record or for an unsafe game id.
    std::optional<std::filesystem::path> VideoPath() const;

    void OnGetCrossPromotionResponse(const std::vector<GetCrossPromotionResponse>& list);
    void OnGetCrossPromotionError();
    void OnVideoDownloadComplete(const std::vector<std::uint8_t>& bytes);
    void DeleteLocalData();

private:
    void CheckCache();
    void DownloadFailed();

    bool videoInCache_ = false;
    std::int64_t lastCacheTime_ = 0;
    std::optional<GetCrossPromotionResponse> promoGame_;
    std::filesystem::path basePath_;
};

}  // namespace veko
