// Putting the skin on screen: the one environment object that follows the skins model (and the level
// editor's grid), and the background dressing by the environment camera's aspect and its fit to the view.

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CameraController.h"
#include "game/level/LevelCreator.h"
#include "game/skins/EnvironSkinObjectChangeController.h"
#include "game/skins/GenericSkinController.h"
#include "game/skins/GlobalSkinsProcessor.h"
#include "game/tests/GameTestSupport.h"

namespace {

using engine::Vector3;

// Tests the two steps that put a skin on screen. In the first half, the skins model raises a
// change and a controller swaps its single environment object, or shows the grid when the level
// editor asks for it; the small templates used there carry a common tag so that leftovers can be
// counted. In the second half, a dressing component picks a background texture from the
// environment camera's aspect and fits the wall to the view. Helpers configure a component before
// its start-up runs, and tests step the world where a result depends on a frame having passed.
class SkinsEnvironmentTest : public gametest::GameWorldTest {
protected:
    SkinsEnvironmentTest() {
        resources_ = std::make_shared<EnvironSkinResources>();
        // Grid gets a template here but no skin record below, so only the controller's
        // gridSkinTemplate can bring it up.
        for (const char* name : {"A", "B", "Grid"}) {
            const std::string templateName = std::string("Env/") + name;
            world.Templates().Register(templateName,
                                       [](engine::GameObject& root) { root.SetTag("Environment"); });
            resources_->Register(std::string("Skins/") + name,
                                 std::make_shared<const EnvironSkinAssetData>(templateName));
        }
        for (const char* name : {"A", "B"}) {
            auto skin = std::make_shared<EnvironSkinData>();
            skin->name = name;
            skin->assetPath = std::string("Skins/") + name;
            skins.push_back(skin);
        }
    }

    // The skins model in the scene; `create` false leaves it uncreated (its start-up waits).
    GlobalSkinsProcessor* MakeModel(bool create = true) {
        auto* object = engine::GameObject::Create("Skins");
        // Inactive before the component is added: start-up runs on activation, and by then the
        // model needs its records and resources to find and load the first skin.
        object->SetActive(false);
        auto* model = object->AddComponent<GlobalSkinsProcessor>();
        model->SetEnvironSkinsData(skins);
        model->resources = resources_;
        if (create)
            object->SetActive(true);
        return model;
    }
    EnvironSkinObjectChangeController* MakeController(Gameplay::LevelCreator* creator = nullptr) {
        auto* object = engine::GameObject::Create("Environment Skin");
        object->SetActive(false);
        auto* controller = object->AddComponent<EnvironSkinObjectChangeController>();
        controller->gridSkinTemplate = "Env/Grid";
        // Null by default, which stands for a scene without a level editor. Like the grid
        // template, it has to be set before activation, when the controller first shows a skin.
        controller->levelCreator = creator;
        object->SetActive(true);
        return controller;
    }
    static std::string Shown(const EnvironSkinObjectChangeController& controller) {
        const engine::GameObject* object = controller.CurrentSkinObject();
        // An instance is named after the last part of its template's path: Env/A shows up as "A".
        // With no environment the text "none" makes a comparison fail readably instead of
        // dereferencing null.
        return object != nullptr ? object->Name() : "none";
    }
    // Counts by tag across the whole world, so it also finds an environment that the controller no
    // longer refers to.
    std::size_t Environments() const { return world.FindGameObjectsWithTag("Environment").size(); }

    std::vector<std::shared_ptr<EnvironSkinData>> skins;
    std::shared_ptr<EnvironSkinResources> resources_;
};

TEST_F(SkinsEnvironmentTest, OneEnvironmentFollowsTheCurrentSkin) {
    // The model is made first, so its start-up change is raised before the controller exists. The
    // controller therefore has to ask for the current skin and cannot rely on the event alone.
    GlobalSkinsProcessor* model = MakeModel();
    EnvironSkinObjectChangeController* controller = MakeController();
    EXPECT_EQ(Shown(*controller), "A") << "the model's current skin is applied at once";

    model->SetCurrentSkin(skins[1], true);
    model->SetCurrentSkin(skins[0], true);
    EXPECT_EQ(Shown(*controller), "A");
    // The swap itself is visible at once, but the count waits for a frame, so that replaced
    // objects which go at its end are not counted.
    world.Step(0.02);
    EXPECT_EQ(Environments(), 1u) << "two changes in a row leave one environment, the last";

    // Destroyed immediately, not at the end of a frame, so the subscriber count can be checked on
    // the next line.
    engine::Object::DestroyImmediate(&controller->GetGameObject());
    EXPECT_EQ(model->OnSkinChange.SubscriberCount(), 0u) << "it stops listening when destroyed";
    // A second controller, because the first is gone; this time the model is destroyed before its
    // listener.
    MakeController();
    engine::Object::DestroyImmediate(&model->GetGameObject());
    world.Step(0.02);  // the controller outlives the model
}

TEST_F(SkinsEnvironmentTest, ShowsTheSkinWhenTheModelSetsItAfterTheControllerIsCreated) {
    // As in a scene: both exist before either is created, and the controller is created first.
    world.Templates().Register("Scene", [this](engine::GameObject& root) {
        // The order of these two children is the point of the test: with the model first, the
        // controller would find a current skin waiting, as in the test above.
        auto* controller = engine::GameObject::Create("Environment Skin", &root.GetTransform())
                               ->AddComponent<EnvironSkinObjectChangeController>();
        controller->gridSkinTemplate = "Env/Grid";
        auto* model =
            engine::GameObject::Create("Skins", &root.GetTransform())->AddComponent<GlobalSkinsProcessor>();
        // No inactive phase is needed here, because the callback finishes configuring both
        // components before either is created.
        model->SetEnvironSkinsData(skins);
        model->resources = resources_;
    });
    engine::Object::Instantiate("Scene");
    // Instantiate returns the scene's root, so the controller below it is looked up by type.
    auto* controller = engine::Object::FindObjectOfType<EnvironSkinObjectChangeController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(Shown(*controller), "A");
}

TEST_F(SkinsEnvironmentTest, TheLevelEditorsGridReplacesTheSkin) {
    GlobalSkinsProcessor* model = MakeModel();
    auto* creator = engine::GameObject::Create("Levels")->AddComponent<Gameplay::LevelCreator>();
    EnvironSkinObjectChangeController* controller = MakeController(creator);
    creator->IsActive = true;
    model->SetCurrentSkin(skins[1], false);
    EXPECT_EQ(Shown(*controller), "B") << "editing without the grid: the skin";
    creator->UseGrid = true;
    // Going back to A matters: the model ignores a skin whose asset is already shown, so setting B
    // again would raise no change and the controller would not choose again.
    model->SetCurrentSkin(skins[0], false);
    EXPECT_EQ(Shown(*controller), "Grid");
    world.Step(0.02);
    // The grid's template carries the same tag, so a B left behind would make this 2.
    EXPECT_EQ(Environments(), 1u);
}

class GenericSkinTest : public gametest::GameWorldTest {
protected:
    GenericSkinTest() {
        auto* cameraObject = engine::GameObject::Create("Environment Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        // The dressing component finds its camera through this singleton, so a test changes the
        // aspect on the camera itself and simulates a missing camera by clearing this field.
        Gameplay::CameraController::Instance().environmentCamera = camera;
    }
    // A background mesh with a dressing component on its environment object.
    GenericSkinController* MakeDressing() {
        auto* root = engine::GameObject::Create("Environment");
        auto* wall = engine::GameObject::Create("Wall", &root->GetTransform());
        auto* renderer = wall->AddComponent<engine::MeshRenderer>();
        // Each wall gets a new material, so a texture set in one test cannot show up in another.
        renderer->SetSharedMaterial(std::make_shared<engine::Material>("Unlit/Texture"));
        auto* dressing = root->AddComponent<GenericSkinController>();
        dressing->defaultTexture = usual;
        dressing->narrowTexture = narrow;
        dressing->wideTexture = wide;
        // The fields are filled before the first world step, which is when the component chooses
        // and applies its texture.
        dressing->meshRenderer = renderer;
        wallRenderer = renderer;
        return dressing;
    }

    engine::Camera* camera = nullptr;
    engine::MeshRenderer* wallRenderer = nullptr;
    // The three textures are told apart by pointer, so one pixel each is enough, but they must be
    // separate objects.
    std::shared_ptr<engine::Texture2D> usual = std::make_shared<engine::Texture2D>(1, 1);
    std::shared_ptr<engine::Texture2D> narrow = std::make_shared<engine::Texture2D>(1, 1);
    std::shared_ptr<engine::Texture2D> wide = std::make_shared<engine::Texture2D>(1, 1);
};

TEST_F(GenericSkinTest, TheTextureFollowsTheEnvironmentCamerasAspect) {
    GenericSkinController* dressing = MakeDressing();
    struct Case {
        float aspect;
        std::shared_ptr<engine::Texture2D> expected;
    };
    // The values bracket both switches: narrow ends between 0.5 and 0.50625, and wide begins
    // between 0.6875 and 0.75. Ordered comparisons with NaN are false, so an undefined aspect ends
    // up with the usual texture.
    const Case cases[] = {
        {0.5f, narrow},   {0.50625f, usual}, {0.5625f, usual},
        {0.6875f, usual}, {0.75f, wide},     {std::numeric_limits<float>::quiet_NaN(), usual},
    };
    for (const Case& c : cases) {
        camera->SetAspect(c.aspect);
        // One component serves every case, because this call works from the camera's present
        // aspect and keeps no earlier choice.
        EXPECT_EQ(dressing->GetTextureByResolution(), c.expected) << c.aspect;
    }
    Gameplay::CameraController::Instance().environmentCamera = nullptr;
    EXPECT_EQ(dressing->GetTextureByResolution(), usual) << "no camera";
}

TEST_F(GenericSkinTest, AtStartTheMeshGetsItsTextureOnce) {
    camera->SetAspect(0.45f);
    MakeDressing();
    // Taken before the first frame, while the renderer still has only the shared material;
    // applying the texture gives it a copy of its own.
    const std::shared_ptr<engine::Material> shared = wallRenderer->SharedMaterial();
    world.Step(0.02);
    EXPECT_EQ(wallRenderer->Material()->GetTexture("_MainTex"), narrow);
    EXPECT_EQ(shared->GetTexture("_MainTex"), nullptr) << "the renderer's own copy, not the shared material";
    // 0.9 is in the wide range of the aspect test, so a second choice would show up as the wide
    // texture.
    camera->SetAspect(0.9f);
    world.Step(0.02);
    EXPECT_EQ(wallRenderer->Material()->GetTexture("_MainTex"), narrow) << "chosen once";
}

TEST_F(GenericSkinTest, FitPlaneToFrustumSpansTheViewAtThePlane) {
    // The camera at the origin looks along +z; the plane 10 ahead faces it (its up is -z).
    camera->SetFieldOfView(60.0f);
    camera->SetAspect(0.5625f);
    GenericSkinController* dressing = MakeDressing();
    dressing->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    dressing->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    // Guards the rotation convention: turning by -90 degrees about x takes up from +y to -z. If
    // that did not hold, the plane would not face the camera and the numbers below would mean
    // nothing.
    ASSERT_NEAR(Vector3::Distance(dressing->GetTransform().Up(), {0.0f, 0.0f, -1.0f}), 0.0f, 1e-5f);
    dressing->FitPlaneToFrustum();
    const engine::Transform& wall = wallRenderer->GetTransform();
    // Half of the 60 degree view is 30, so at distance 10 the height is 20 * tan(30°), about
    // 11.55.
    const float height = 2.0f * 10.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
    EXPECT_NEAR(Vector3::Distance(wall.Position(), {0.0f, 0.0f, 10.0f}), 0.0f, 1e-3f);
    // Both scales take the view's height, although at aspect 0.5625 the view is only about 6.5
    // wide: the wall stays square and overlaps the sides.
    EXPECT_NEAR(wall.LocalScale().x, height, 1e-3f);
    EXPECT_NEAR(wall.LocalScale().z, height, 1e-3f);

    // Seen edge-on, the rays miss the plane: both points at the origin, scale 0.
    dressing->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    // Unrotated, the plane lies flat at y = -5, and the camera is moved to the same height to look
    // along it.
    dressing->GetTransform().SetPosition({0.0f, -5.0f, 10.0f});
    camera->GetTransform().SetPosition({0.0f, -5.0f, 0.0f});
    dressing->FitPlaneToFrustum();
    // Plane and camera are both away from the origin, so a wall found there was placed by the
    // missed rays and did not simply stay where it was.
    EXPECT_NEAR(wall.Position().Magnitude(), 0.0f, 1e-6f);
    EXPECT_NEAR(wall.LocalScale().x, 0.0f, 1e-6f);
}

}  // namespace
