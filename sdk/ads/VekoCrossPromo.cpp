/*
 * Keeps at most one promotional video between runs, as a file plus two preferences: the record as
 * JSON and the download time as text. At Awake, CheckCache rebuilds the held state from them, and
 * Init then announces a video that is still there. A finished download writes the file and a new
 * time, while an error, a failed write or a response with nothing left to promote ends in
 * DeleteLocalData. The file name is derived from the held record, so the record has to be in
 * memory whenever the file is written or removed.
 */
#include "sdk/ads/VekoCrossPromo.h"

#include <exception>
#include <fstream>
#include <stdexcept>

#include "engine/device/Device.h"
#include "sdk/ads/AdsClock.h"
#include "sdk/core/Constants.h"
#include "sdk/core/DeviceUtils.h"
#include "sdk/core/Log.h"
#include "sdk/core/PrefsStorage.h"

namespace veko {

namespace {

// A game id names a file inside the cache folder, never a path out of it.
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // Both separators are refused on every platform, and so is an embedded NUL, which would cut
    // the name short once the path is passed on as a C string. "abc" passes; "a/b" and "..\x" do
    // not.
    return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

// Accepts the text only as a whole: stoll stops at the first character that cannot continue the
// number, so the used length is compared with the full one. "1700ms" reads as 1700 with 4 of 6
// characters used and is rejected. Empty or out-of-range text makes stoll throw by itself;
// CheckCache catches both.
std::int64_t ParseMilliseconds(const std::string& text) {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (used != text.size())
        throw std::invalid_argument("not a time in milliseconds: " + text);
    return value;
}

}  // namespace

void VekoCrossPromo::Awake() {
    AutoSingletonComponent::Awake();
    KeepAcrossSceneLoads(&GetGameObject());
    CheckCache();
}

void VekoCrossPromo::CheckCache() {
    constexpr const char* kTag = "Awake";
    try {
        // The folder is set and made before the early return below, so it is there even when no
        // record is stored.
        basePath_ = engine::Device::Facts().persistentDataPath / kFolderName;
        if (!std::filesystem::exists(basePath_))
            std::filesystem::create_directories(basePath_);
        PrefsStorage& prefs = PrefsStorage::Instance();
        if (!prefs.HasKey(Constants::CrossPromotionData))
            return;
        promoGame_ = nlohmann::json::parse(prefs.GetString(Constants::CrossPromotionData))
                         .get<GetCrossPromotionResponse>();
        // The record is already assigned when the time is read, so a time that does not parse
        // leaves promoGame_ filled until the catch block resets it.
        lastCacheTime_ = ParseMilliseconds(prefs.GetString(Constants::CrossPromotionCacheTime));
        const std::optional<std::filesystem::path> video = VideoPath();
        // A record alone does not make the cache ready: when its file is gone or its id gives no
        // path, the flag stays false.
        videoInCache_ = video && std::filesystem::exists(*video);
        Log::Debug(
            "Found cached cross promo video: " + promoGame_->GameId + " at " + std::to_string(lastCacheTime_),
            kTag);
        // now - time <= lifetime, arranged so that a stored time near the int64 minimum cannot overflow.
        if (lastCacheTime_ >= AdsClock::UtcNowMilliseconds() - kCacheLifetimeMilliseconds) {
            // The limit itself still counts as fresh: a video stored at T is served up to T +
            // 5,184,000,000 ms and expires one millisecond later.
            Log::Debug("No requests will be made: cached Cross Promo video is ready to be played.", kTag);
        } else {
            videoInCache_ = false;
            Log::Debug("Cache expired for cross promo, will be requesting a new one if necessary", kTag);
            DeleteLocalData();  // the record still held, so that its video file goes too
            promoGame_.reset();
        }
    } catch (...) {
        Log::Exception(std::current_exception(), kTag);
        // The preferences are not touched here, so a record that does not parse is read again at
        // the next Awake.
        promoGame_.reset();
        videoInCache_ = false;
    }
}

std::optional<std::filesystem::path> VekoCrossPromo::VideoPath() const {
    if (!promoGame_ || !IsPlainFileName(promoGame_->GameId))
        return std::nullopt;
    // The extension keeps its dot: id "g7" with a Url ending in "clip.mp4" gives "g7.mp4", and a
    // Url without an extension gives plain "g7".
    const std::string extension = std::filesystem::path(promoGame_->Url).extension().string();
    return basePath_ / (promoGame_->GameId + extension);
}

void VekoCrossPromo::Init(const std::string& /*userAdvertisingId*/) {
    Log::Debug("Initializing Cross Promotion..", "Init");
    if (videoInCache_)
        OnCrossPromotionReady.Raise();
}

void VekoCrossPromo::DeleteLocalData() {
    if (promoGame_) {
        // A failed removal is logged and goes no further, so both preferences are deleted in any
        // case and the next start finds no record. A file that is already gone is no error for
        // remove.
        try {
            if (const std::optional<std::filesystem::path> video = VideoPath())
                std::filesystem::remove(*video);
        } catch (...) {
            Log::Exception(std::current_exception(), "DeleteLocalData");
        }
    }
    PrefsStorage::Instance().Delete(Constants::CrossPromotionData);
    PrefsStorage::Instance().Delete(Constants::CrossPromotionCacheTime);
}

void VekoCrossPromo::OnGetCrossPromotionResponse(const std::vector<GetCrossPromotionResponse>& list) {
    constexpr const char* kTag = "OnGetCrossPromotionResponse";
    Log::Info("Got " + std::to_string(list.size()) + " Cross Promotion ads:", kTag);
    // Holds pointers into the caller's list, so they must not outlive this call.
    std::vector<const GetCrossPromotionResponse*> remaining;
    for (const GetCrossPromotionResponse& record : list) {
        if (DeviceUtils::IsNUBOAppInstalled(record.AndroidBundleId)) {
            Log::Debug("Skipping installed app " + record.GameName + " (" + record.GameId + ")", kTag);
        } else {
            remaining.push_back(&record);
        }
    }
    if (remaining.empty()) {
        Log::Warn(
            "Tried to show cross promo, but either there are no adverts or this device has all of them "
            "installed.",
            kTag);
        DeleteLocalData();
        return;
    }
    Log::Debug("Setting current cross promo game to " + remaining.front()->GameName + " (" +
                   remaining.front()->GameId,
               kTag);
}

void VekoCrossPromo::OnGetCrossPromotionError() {
    Log::Debug("Cross Promotion returned error!", "OnGetCrossPromotionError");
    DeleteLocalData();
}

void VekoCrossPromo::DownloadFailed() {
    Log::Warn("Error downloading cross promo video", "OnError");
    DeleteLocalData();
}

void VekoCrossPromo::OnVideoDownloadComplete(const std::vector<std::uint8_t>& bytes) {
    // An empty body counts as a failed download, and without a held record there is no name to
    // store the bytes under.
    if (bytes.empty() || !promoGame_) {
        DownloadFailed();
        return;
    }
    try {
        Log::Info("Download success!", "OnVideoDownloadComplete");
        const std::optional<std::filesystem::path> video = VideoPath();
        if (!video)
            throw std::invalid_argument("the game id is not a file name: " + promoGame_->GameId);
        std::ofstream out(*video, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what is still buffered, so a full disk shows in the stream state tested
        // next; the destructor would swallow that error.
        out.close();
        if (!out)
            throw std::runtime_error("could not write " + video->string());
        // The flag and the time change only once the file is complete, so a broken write is never
        // recorded as a cached video.
        videoInCache_ = true;
        lastCacheTime_ = AdsClock::UtcNowMilliseconds();
        PrefsStorage::Instance().SetString(Constants::CrossPromotionCacheTime,
                                           std::to_string(lastCacheTime_));
        OnCrossPromotionReady.Raise();
    } catch (...) {
        Log::Exception(std::current_exception(), "OnVideoDownloadComplete");
        // The record is still held, so this also removes a partly written file.
        DownloadFailed();
    }
}

}  // namespace veko
