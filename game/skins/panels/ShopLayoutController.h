#pragma once
// The skins shop's grid (a scene component): one entry per skin, the selection news between the entries
// and the notice that no video is ready.
//
//   first frame                 for each skin of GlobalSkinsProcessor::EnvironSkinsData(), in list order:
//                               an entry from shopEntryTemplate under this object, placed in a grid of
//                               kColumns columns (kCellSize apart, rows downwards from the top), Init with
//                               the skin and this layout, and activated. Entries are made once; later
//                               changes show through their Refresh
//   InvokeOnEntrySelected(e)    raises OnEntrySelected(e)
//   TryInstantiateVideoNotReadyPopup()   when more than 0.3 s of game time passed since the last notice:
//                               a notice from videoNotReadyPopupTemplate under this object's parent
//   Entries()                   the entries made, in list order
//
// Scene data: shopEntryTemplate (an inactive template whose root has a ShopEntryController),
// videoNotReadyPopupTemplate. Main thread only.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class ShopEntryController;

class ShopLayoutController : public engine::Component {
public:
    static constexpr float kPopupInterval = 0.3f;
    static constexpr int kColumns = 3;
    static constexpr engine::Vector2 kCellSize{300.0f, 320.0f};

    engine::Event<ShopEntryController&> OnEntrySelected;
    std::string shopEntryTemplate;
    std::string videoNotReadyPopupTemplate;

    const std::vector<engine::Ref<ShopEntryController>>& Entries() const { return entries_; }

    void Start() override;
    void InvokeOnEntrySelected(ShopEntryController& entry);
    void TryInstantiateVideoNotReadyPopup();

private:
    float lastPopupTime_ = 0.0f;
    std::vector<engine::Ref<ShopEntryController>> entries_;
};
