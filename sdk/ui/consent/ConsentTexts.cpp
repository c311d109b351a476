/*
 * Brings stored consent texts to labels and turns addresses into pages of the privacy site.
 * OpenAddress opens only what ResolveAddress returns, while OpenPage joins site and path directly;
 * both rest on PrivacySite, which strips trailing slashes so that joining and comparing work alike
 * for either spelling. Nothing is cached: the store and the site are read anew on each call.
 */
#include "sdk/ui/consent/ConsentTexts.h"

#include <algorithm>
#include <stdexcept>

#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/browser/UrlOpener.h"
#include "sdk/core/Constants.h"
#include "sdk/core/Endpoints.h"
#include "sdk/core/Log.h"
#include "sdk/core/StringUtils.h"

namespace veko {

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that itself contains from is
    // not replaced again. from must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The site's address without a trailing slash; empty when none is set.
std::string PrivacySite() {
    std::string site = Endpoints::Instance().PrivacySite;
    while (!site.empty() && site.back() == '/')
        site.pop_back();
    return site;
}

bool HasControlOrSpace(std::string_view text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
    // letters would count as control characters.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; });
}

}  // namespace

std::optional<Localization> ConsentTexts::ReadStored() {
    const std::string stored = engine::Prefs::GetString(Constants::GDPRPrefKey, "");
    protocol::LocalizationJsonRead read = protocol::ReadLocalizationJson(stored);
    // Tested before texts is returned, so a damaged entry throws instead of looking like one that
    // holds no texts.
    if (!read.error.empty())
        throw std::runtime_error("the stored consent texts do not parse: " + read.error);
    return std::move(read.texts);
}

void ConsentTexts::SetLabel(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (engine::Text* text = label.Get())
        text->SetText(StringUtils::GetValueOrOriginal(value, text->GetText()));
}

std::string ConsentTexts::WithGameName(std::string_view text) {
    return ReplaceAll(std::string(text), kGameNamePlaceholder, engine::Device::Facts().productName);
}

// path is appended unchecked, so it must begin with a slash.
void ConsentTexts::OpenPage(std::string_view path, std::string_view tag) {
    const std::string site = PrivacySite();
    if (site.empty()) {
        Log::Warn("No privacy site is set; cannot open " + std::string(path), tag);
        return;
    }
    platform::browser::UrlOpener::Current().OpenUrl(site + std::string(path));
}

std::optional<std::string> ConsentTexts::ResolveAddress(std::string_view address) {
    const std::string site = PrivacySite();
    // Without a site, "/request" would resolve to itself, with no host in front.
    if (site.empty() || address.empty() || HasControlOrSpace(address))
        return std::nullopt;
    // "//host" names another host in URL syntax, so it falls through and is refused; "/" alone is
    // accepted, and the size test keeps address[1] in range.
    if (address.front() == '/' && (address.size() == 1 || address[1] != '/'))
        return site + std::string(address);
    // The match is exact, letter case included.
    if (address == site)
        return site;
    // The site itself followed by a path, a query or a fragment: "https://site.example.evil" is not it.
    if (address.size() > site.size() && address.substr(0, site.size()) == site &&
        (address[site.size()] == '/' || address[site.size()] == '?' || address[site.size()] == '#'))
        return std::string(address);
    return std::nullopt;
}

bool ConsentTexts::OpenAddress(std::string_view address, std::string_view tag) {
    const std::optional<std::string> resolved = ResolveAddress(address);
    if (!resolved) {
        Log::Warn("Not opening an address outside the privacy site: " + std::string(address), tag);
        return false;
    }
    // For "/request" only the resolved form carries the host, so that one is opened.
    platform::browser::UrlOpener::Current().OpenUrl(*resolved);
    return true;
}

std::optional<std::string> ConsentTexts::LinkAt(const engine::Text& label, engine::Vector2 screenPoint) {
    engine::Canvas* canvas = label.GetCanvas();
    // For a nested canvas the camera comes from its root; without a canvas it stays null.
    const engine::Camera* camera = canvas != nullptr ? canvas->RootCanvas()->EventCamera() : nullptr;
    const int link = label.FindIntersectingLink(screenPoint, camera);
    // A negative index counts as no link, and the upper bound guards the lookup below.
    if (link < 0 || static_cast<std::size_t>(link) >= label.Links().size())
        return std::nullopt;
    return label.Links()[static_cast<std::size_t>(link)].id;
}

}  // namespace veko
