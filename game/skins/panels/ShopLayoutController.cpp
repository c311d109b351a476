/*
 * Start builds the grid of entries, giving each one its skin and a link back to this layout. The
 * entries then use the layout as their meeting point: they raise the selection event through it
 * and ask it for the notice that no video is ready.
 */
#include "game/skins/panels/ShopLayoutController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/skins/GlobalSkinsProcessor.h"
#include "game/skins/panels/ShopEntryController.h"

void ShopLayoutController::Start() {
    GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance();
    if (skins == nullptr)
        return;
    const GlobalSkinsProcessor::SkinList& list = skins->EnvironSkinsData();
    // Rounds up: 7 skins in 3 columns give (7 + 2) / 3 = 3 rows. An empty list gives 0 and the
    // loop does not run.
    const int rows = (static_cast<int>(list.size()) + kColumns - 1) / kColumns;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* entry = engine::Object::Instantiate<ShopEntryController>(shopEntryTemplate, &GetTransform());
        if (entry == nullptr)
            continue;
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        if (auto* rect = entry->GetGameObject().GetComponent<engine::RectTransform>()) {
            // Centres the grid on the anchor: columns sit at x = -300, 0 and 300, and three rows
            // at y = 320, 0 and -320.
            rect->SetAnchoredPosition(
                {(static_cast<float>(column) - static_cast<float>(kColumns - 1) / 2.0f) * kCellSize.x,
                 (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * kCellSize.y});
        }
        // Init comes before activation, so the entry's OnEnable already finds its skin and layout.
        entry->Init(list[i], *this);
        entry->GetGameObject().SetActive(true);
        entries_.emplace_back(entry);
    }
}

void ShopLayoutController::InvokeOnEntrySelected(ShopEntryController& entry) {
    OnEntrySelected.Raise(entry);
}

void ShopLayoutController::TryInstantiateVideoNotReadyPopup() {
    const auto now = static_cast<float>(engine::Time::ScaledTime());
    // The time starts at 0, so no notice appears in the first 0.3 s of game time either.
    if (now - lastPopupTime_ <= kPopupInterval)
        return;
    lastPopupTime_ = now;
    engine::Object::Instantiate(videoNotReadyPopupTemplate, GetTransform().Parent());
}
