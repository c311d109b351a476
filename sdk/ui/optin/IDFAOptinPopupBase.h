#pragma once
// What every styled warm-up popup shares: its place under the opt-in controller, the texts rule, the
// ordered multi-screen extras, the close-button clock, the hand pulse and the emoji placement.
//
//   Refresh()                 back to the base state, extras applied, texts set (each variant's own)
//   Show() / Hide()           the variant's object on or off
//   Controller()              the live opt-in controller, or null
//   SetTextsFrom(id, labels)  the text set `id` (-1: the configuration's main one) into the labels given:
//                             title, description, the first option-1 and option-0 buttons' texts, each
//                             through TranslateText; a missing configuration, text set or button leaves the
//                             label as it is. False when nothing was set
//   OrderedExtras(keys)       the configuration's extras of those keys, stably sorted by `order`
//   XButtonClock              the close button's wait: due only with the "x_button" extra, shown once the
//                             frame times add up to the wait
//   Pulse(transform)          0.95 in 0.4 s and back in 0.4 s, without end (the last ease set, out-quad,
//                             governs the sequence)
//   PlaceEmoji(emoji, label, text)   anchored at (50 + 0.5 w + 10, 0), w the text's preferred width in the
//                             label's font (0 without a text)
//
// Main thread.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Sequence.h"
#include "sdk/core/VekoComponent.h"
#include "sdk/ui/optin/IDFAOptinUI.h"

namespace engine {
class Text;
class Transform;
class RectTransform;
}  // namespace engine

namespace veko {

class IDFAOptinPopupBase : public VekoComponent {
public:
    virtual void Refresh() = 0;
    void Show();
    void Hide();
    bool IsShown() const;

protected:
    struct Labels {
        engine::Text* title = nullptr;
        engine::Text* desc = nullptr;
        engine::Text* yes = nullptr;
        engine::Text* no = nullptr;
    };

    struct XButtonClock {
        bool hasXButton = false;
        float timer = 0.0f;
        std::int64_t waitSeconds = 3;
        bool runOut = false;

        void Reset() { *this = XButtonClock{}; }
        // Adds a frame; true in the frame the button is due to appear.
        bool Tick(float deltaSeconds);
    };

    static IDFAOptinUI* Controller() { return IDFAOptinUI::Instance(); }
    static bool Has(Extras extra);
    static const IDFAOptinUI::DataExtra* ExtraData(Extras extra);
    static bool SetTextsFrom(std::int64_t textId, const Labels& labels);
    static std::vector<const IDFAOptinUI::DataExtra*> OrderedExtras(std::initializer_list<Extras> keys);
    static engine::Sequence Pulse(engine::Transform& transform);
    static void PlaceEmoji(engine::RectTransform& emoji, const engine::Text& label,
                           const std::optional<std::string>& text);
    static void SetScale(engine::Transform& transform, float scale);
};

}  // namespace veko
