#pragma once
// Keeps exactly one environment object in the scene, built from the current skin's template (a scene
// component of the game scene).
//
//   on creation      applies the skins model's current asset when it has one, then listens to its
//                    OnSkinChange, so the environment shows whichever of the two is created first
//   ApplySkin(asset) the previous environment object goes (hidden at once, destroyed at the end of the
//                    frame); then gridSkinTemplate when levelCreator is active with UseGrid, otherwise the
//                    asset's SkinTemplate, is instantiated at the scene's top level with the template's own
//                    pose and kept in CurrentSkinObject(). An empty asset outside the grid builds nothing
//   on destruction   stops listening when the skins model still exists
//
// Scene data: gridSkinTemplate (template name), levelCreator. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/level/LevelCreator.h"
#include "game/skins/GlobalSkinsProcessor.h"

class EnvironSkinObjectChangeController : public engine::Component {
public:
    std::string gridSkinTemplate;
    engine::Ref<Gameplay::LevelCreator> levelCreator;

    engine::GameObject* CurrentSkinObject() const { return currentSkinObject_.Get(); }

    void OnSkinChange(const GlobalSkinsProcessor::SkinAsset& asset) { ApplySkin(asset); }
    void ApplySkin(const GlobalSkinsProcessor::SkinAsset& asset);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> currentSkinObject_;
    engine::Ref<GlobalSkinsProcessor> skins_;
    engine::EventToken skinChangeToken_;
};
