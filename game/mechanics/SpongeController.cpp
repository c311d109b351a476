/*
 * Creates the level's sponge and later rebuilds its materials so that it can be painted.
 * GenerateSponge stores the level's top material and shadow colour, and SetSpongeMaterialForStamp
 * works from those stored values, so it has to run afterwards. The success and failure hooks pass
 * the call on to the current sponge and do nothing when there is none.
 */
#include "game/mechanics/SpongeController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/deform/DeformedObject.h"
#include "engine/deform/SpherifyModifier.h"
#include "engine/log/Logger.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/level/Level.h"

namespace Gameplay {

namespace {

// Copying keeps later colour changes off the level's own material, from which further copies are
// made; null stays null.
std::shared_ptr<engine::Material> FreshCopy(const std::shared_ptr<engine::Material>& material) {
    return material ? std::make_shared<engine::Material>(*material) : nullptr;
}

// A list as long as the renderer's with only the top slot filled.
void AssignTopOnly(engine::Renderer& renderer, int topIndex, std::shared_ptr<engine::Material> top) {
    // Sized from the current materials before they are replaced, so slot numbers keep their
    // meaning: three slots and topIndex 0 give top, empty, empty. An index out of range leaves
    // every slot empty.
    engine::Renderer::MaterialList list(renderer.SharedMaterials().size());
    if (topIndex >= 0 && static_cast<std::size_t>(topIndex) < list.size())
        list[static_cast<std::size_t>(topIndex)] = std::move(top);
    renderer.SetSharedMaterials(std::move(list));
}

}  // namespace

int SpongeController::SColor() {
    static const int id = engine::Shader::PropertyToID("_SColor");
    return id;
}

void SpongeController::GenerateSponge(const Level& level) {
    if (Sponge* previous = currentSponge_.Get())
        Destroy(&previous->GetGameObject());
    // Cleared before the index check, so the early returns below leave no sponge instead of the
    // one just destroyed.
    currentSponge_.Reset();

    if (level.SpongeIndex < 0 || static_cast<std::size_t>(level.SpongeIndex) >= spongeTemplates.size()) {
        engine::Logger::Error("SpongeController: no sponge template for sponge index " +
                              std::to_string(level.SpongeIndex));
        return;
    }
    Sponge* sponge =
        engine::Object::Instantiate<Sponge>(spongeTemplates[static_cast<std::size_t>(level.SpongeIndex)]);
    if (sponge == nullptr)
        return;
    currentSponge_ = sponge;

    engine::GameObject& object = sponge->GetGameObject();
    object.AddComponent<engine::SpherifyModifier>();
    // Squeezer casts rays at the sponge's collider to measure it, so the collider has to follow
    // the deformed shape.
    if (auto* deformed = object.GetComponent<engine::DeformedObject>())
        deformed->SetRebuildCollider(true);

    spongeTopMaterial_ = level.spongeTop;
    finalShadowColor_ = level.finalShadowColor;
    if (auto* renderer = object.GetComponent<engine::Renderer>())
        AssignTopOnly(*renderer, sponge->TopMaterialIndex, FreshCopy(spongeTopMaterial_));

    sponge->Initialize();
    // Targets are compared by pointer: generating a level with the same picture object again skips
    // the fall and its input lock.
    if (level.target != previousLevelTarget_)
        sponge->ActivateFallAnimation();
    previousLevelTarget_ = level.target;
}

void SpongeController::SetSpongeMaterialForStamp() {
    Sponge* sponge = currentSponge_.Get();
    if (sponge == nullptr)
        return;
    engine::GameObject& object = sponge->GetGameObject();
    auto* renderer = object.GetComponent<engine::Renderer>();
    if (renderer == nullptr)
        return;

    // White, because the paintable picture below starts in the top's own colour and a tinted
    // material could colour it a second time.
    auto top = FreshCopy(spongeTopMaterial_);
    if (top)
        top->SetColor(engine::Color::White());
    AssignTopOnly(*renderer, sponge->TopMaterialIndex, std::move(top));
    // AssignTopOnly leaves slot 0 empty unless the top's index is 0, so there may be no material
    // to colour here.
    if (auto first = renderer->Material())
        first->SetColor(SColor(), finalShadowColor_);

    object.AddComponent<engine::Paintable>();
    auto* cloner = object.AddComponent<engine::MaterialCloner>();
    cloner->SetMaterialIndex(sponge->TopMaterialIndex);
    auto* picture = object.AddComponent<engine::PaintableTexture>();
    picture->SetInitialColor(spongeTopMaterial_ ? spongeTopMaterial_->Color() : engine::Color::White());
    picture->SetMaterialIndex(sponge->TopMaterialIndex);
    picture->SetTextureName("_MainTex");
    picture->SetGroup(0);
    // The cloner goes first, since it gives the slot a material of its own; a texture activated
    // earlier would be tied to the one being replaced.
    cloner->Activate();
    picture->Activate();

    auto* shadow = object.AddComponent<engine::PaintableTexture>();
    shadow->SetMaterialIndex(0);
    shadow->SetTextureName("_ShadowBaseMap");
    shadow->SetGroup(1);
    shadow->Activate();
}

void SpongeController::OnLevelSuccessful() {
    if (Sponge* sponge = currentSponge_.Get())
        sponge->ActivateStampAnimation();
}

void SpongeController::OnLevelFail() {
    if (Sponge* sponge = currentSponge_.Get())
        sponge->FailShake();
}

}  // namespace Gameplay
