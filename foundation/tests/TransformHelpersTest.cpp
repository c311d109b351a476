/*
 * Checks the helpers for transforms, tagged component searches, UI anchors, renderer texture
 * blocks and the Android version text. The world-based tests build small objects, call one helper
 * and read the engine's own properties back. Where a helper changes one part of a value, the test
 * also looks at the parts that must stay as they were. The version test needs no objects and
 * instead replaces the device facts the helper reads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "foundation/helpers/AndroidVersionHelper.h"
#include "foundation/helpers/RectTransformExtensionMethods.h"
#include "foundation/helpers/RendererExtensions.h"
#include "foundation/helpers/TransformExtensionMethods.h"
#include "foundation/helpers/TransformExtensions.h"
#include "foundation/tests/ManualWorldTest.h"

using foundationtest::ManualWorldTest;

namespace {

class Marker : public engine::Component {};

class TransformHelpersTest : public ManualWorldTest {};

TEST_F(TransformHelpersTest, GlobalScaleDividesByTheParentsCombinedScale) {
    auto* parent = Make("parent");
    parent->GetTransform().SetLocalScale({4, 1, 0.5f});
    auto* child = Make("child", parent);
    // A scale that must be overwritten: any trace of the 9s in the result would mean the old local
    // scale had been used.
    child->GetTransform().SetLocalScale({9, 9, 9});
    TransformExtensions::SetGlobalScale(child->GetTransform(), {2, 2, 2});
    // The wanted scale is divided axis by axis by the parent's: 2/4 = 0.5, 2/1 = 2 and 2/0.5 = 4.
    // Multiplied back by the parent, these give the 2 checked below, within a tolerance because
    // that product is computed in floats.
    EXPECT_EQ(child->GetTransform().LocalScale(), (engine::Vector3{0.5f, 2, 4}));
    const engine::Vector3 lossy = child->GetTransform().LossyScale();
    EXPECT_NEAR(lossy.x, 2.0f, 1e-5f);
    EXPECT_NEAR(lossy.z, 2.0f, 1e-5f);
}

TEST_F(TransformHelpersTest, ResetAndAddLocalZ) {
    engine::Transform& t = Make("t")->GetTransform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({10, 20, 30});
    t.SetLocalScale({2, 2, 2});
    // Adds to the present z, 3 + 1.5 = 4.5, and leaves x and y alone.
    HolmGames::Extensions::TransformExtensionMethods::AddLocalZ(t, 1.5f);
    EXPECT_EQ(t.LocalPosition(), (engine::Vector3{1, 2, 4.5f}));
    HolmGames::Extensions::TransformExtensionMethods::ResetTransform(t);
    EXPECT_EQ(t.LocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(t.LocalRotation(), engine::Quaternion::Identity());
    EXPECT_EQ(t.LocalScale(), engine::Vector3::One());
}

TEST_F(TransformHelpersTest, TaggedComponentsInChildrenWithAndWithoutInactiveOnes) {
    auto* root = Make("root");
    auto* a = Make("a", root);
    auto* b = Make("b", a);
    auto* c = Make("c", root);
    // root gets a Marker but no tag, so its absence from the results shows that the tag is what
    // selects.
    for (engine::GameObject* o : {root, a, b, c})
        o->AddComponent<Marker>();
    a->SetTag("Finish");
    b->SetTag("Finish");
    c->SetTag("Finish");
    c->SetActive(false);
    const auto names = [](const std::vector<Marker*>& found) {
        std::vector<std::string> out;
        for (Marker* m : found)
            out.push_back(m->Name());
        return out;
    };
    using Every = HolmGames::Extensions::TransformExtensionMethods;
    using Some = Helper::Extensions::TransformExtensionMethods;
    EXPECT_EQ(names(Every::GetComponentsInChildrenWithTag<Marker>(root->GetTransform(), "Finish")),
              (std::vector<std::string>{"a", "b", "c"}));
    // The single search gives the first match in the same order as the list, so a and not its
    // child b. With no match it gives null.
    EXPECT_EQ(Every::GetComponentInChildrenWithTag<Marker>(root->GetTransform(), "Finish"),
              a->GetComponent<Marker>());
    EXPECT_EQ(Every::GetComponentInChildrenWithTag<Marker>(root->GetTransform(), "Respawn"), nullptr);
    EXPECT_EQ(names(Some::GetComponentsInChildrenWithTag<Marker>(*root, "Finish")),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(names(Some::GetComponentsInChildrenWithTag<Marker>(*root, "Finish", true)),
              (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TransformHelpersTest, AnchorsAndPivotsByTextAnchor) {
    engine::RectTransform* rect = engine::CreateUiObject("panel");
    // Sets an x of 7 that the later change of y must keep.
    rect->SetAnchoredPosition({7, 8});
    RectTransformExtensionMethods::SetAnchor(*rect, engine::TextAnchor::LowerRight);
    // x runs from 0 at the left to 1 at the right and y from 0 at the bottom to 1 at the top, so
    // the lower right is (1, 0). Both anchors move to that one point, so the rectangle does not
    // stretch with its parent.
    EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{1, 0}));
    EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{1, 0}));
    RectTransformExtensionMethods::SetPivot(*rect, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(rect->Pivot(), (engine::Vector2{0.5f, 0.5f}));
    RectTransformExtensionMethods::SetAnchoredPosY(*rect, -3);
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2{7, -3}));
    // Three columns by three rows give nine presets.
    EXPECT_EQ(RectTransformExtensionMethods::AnchorPresets().size(), 9u);
    EXPECT_EQ(RectTransformExtensionMethods::AnchorPresets().at(engine::TextAnchor::UpperCenter),
              (engine::Vector2{0.5f, 1}));
}

TEST_F(TransformHelpersTest, BlockTexturesGoThroughTheRenderersPropertyBlock) {
    auto* renderer = Make("r")->AddComponent<engine::MeshRenderer>();
    const auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // A null texture is skipped before the renderer is given a block, so none exists afterwards.
    RendererExtensions::SetBlockTexture(*renderer, "_MainTex", nullptr);
    EXPECT_FALSE(renderer->HasPropertyBlock());
    RendererExtensions::SetBlockTexture(*renderer, "_MainTex", texture);
    EXPECT_EQ(RendererExtensions::GetBlockTexture(*renderer, "_MainTex"), texture);
    const auto other = std::make_shared<engine::Texture2D>(1, 1);
    // Written by property id and read back by name, so both forms must lead to the same property.
    // The write has to start from the renderer's present block, because setting a fresh one would
    // lose _MainTex.
    RendererExtensions::SetBlockTexture(*renderer, engine::Shader::PropertyToID("_Mask"), other);
    EXPECT_EQ(RendererExtensions::GetBlockTexture(*renderer, "_Mask"), other);
    EXPECT_EQ(RendererExtensions::GetBlockTexture(*renderer, "_MainTex"), texture);  // kept beside it
}

TEST(AndroidVersionHelperTest, ApiLevelReadsThreeCharactersAfterTheFirstDash) {
    struct Case {
        const char* description;
        int expected;
    };
    // API-29 followed by a space gives the three characters "29 ", read as 29. With fewer than
    // three characters left the answer is -1. Without a dash the three are taken from the start of
    // the text, so 123 is read as a number and "Lin" gives -1.
    const Case cases[] = {
        {"Android OS 10 / API-29 (QP1A.190711.020)", 29},
        {"Android OS 14 / API-34 (UP1A)", 34},
        {"Android OS 4.4 / API-19", -1},   // only two characters follow
        {"Android OS 4.4 / API-19 ", 19},  // "19 ": white space around the number is allowed
        {"Android OS 12 / API-3", -1},
        {"123 no dash", 123},
        {"Linux 6.1", -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.operatingSystem = c.description;
        const engine::ScopedDeviceFacts device(facts);
        EXPECT_EQ(Core::Helper::AndroidVersionHelper::ApiLevel(), c.expected) << c.description;
    }
    // The loop's overrides have ended by now, so this sees the facts the test started with.
    EXPECT_FALSE(Core::Helper::AndroidVersionHelper::IsAndroidDevice());  // the desktop facts
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.platform = engine::RuntimePlatform::Android;
    // Changes the platform alone, which shows that the device check goes by platform and not by
    // the system description.
    const engine::ScopedDeviceFacts android(facts);
    EXPECT_TRUE(Core::Helper::AndroidVersionHelper::IsAndroidDevice());
}

}  // namespace
