/*
 * Builds the whole game scene in code. Registration turns the level content into templates and
 * names, keeps them in one shared SceneData and gives the world a builder that holds it, so each
 * load of the scene starts from the same data. The builder first makes the objects with the
 * helpers below, then joins them through plain pointers: parts made early are completed later,
 * once their partners exist. The level flow and the UI hub point at each other, and the game root
 * comes last because it sets the rest going.
 */
#include "game/scene/GameScene.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/gfx/CameraRenderSettings.h"
#include "engine/log/Logger.h"
#include "foundation/timing/CoroutineManager.h"
#include "game/camera/CameraController.h"
#include "game/content/MechanicsContent.h"
#include "game/core/GameManager.h"
#include "game/core/GameplayController.h"
#include "game/feedback/SoundController.h"
#include "game/level/LevelCreator.h"
#include "game/level/LevelDataLoader.h"
#include "game/level/LevelTemplates.h"
#include "game/level/LevelsManager.h"
#include "game/mechanics/BandController.h"
#include "game/mechanics/Boxcutter.h"
#include "game/mechanics/DashedLineController.h"
#include "game/mechanics/NodeController.h"
#include "game/mechanics/SpongeController.h"
#include "game/mechanics/Squeezer.h"
#include "game/mechanics/StampController.h"
#include "game/scene/GameHud.h"
#include "game/skins/EnvironSkinObjectChangeController.h"
#include "game/skins/GlobalSkinsProcessor.h"
#include "game/skins/SkinContent.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/UIController.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/ads/VekoAds.h"

namespace Gameplay {

namespace {

// Seen wherever the environment camera draws nothing; the gameplay camera clears no colour, so it
// never paints over this.
constexpr engine::Color kBackground{0.93f, 0.89f, 0.84f, 1.0f};

// What registration produces and the builder needs. The builder reads it as const, so a second
// load of the scene finds it unchanged.
struct SceneData {
    MechanicsCatalogue catalogue;
    LevelTemplates::Names levels;
    // Shared with the skins model of each built scene, not rebuilt per load.
    std::shared_ptr<const EnvironSkinResources> skinResources;
};

// The single clips may be null after a failed load; snaps holds loaded clips only, so it can be
// shorter than four or empty.
struct Sounds {
    std::shared_ptr<engine::AudioClip> spongeDrop;
    std::shared_ptr<engine::AudioClip> spongeJump;
    std::shared_ptr<engine::AudioClip> stamp;
    std::vector<std::shared_ptr<engine::AudioClip>> snaps;
};

// Read once per process; a missing file leaves its sound silent (the loader says which).
const Sounds& GameSounds() {
    // A function-local static: the first call loads the files, later scene builds reuse the clips,
    // and the returned reference stays valid until the process ends.
    static const Sounds sounds = [] {
        Sounds s;
        s.spongeDrop = engine::AudioClip::LoadWav("assets/audio/sponge_drop.wav");
        s.spongeJump = engine::AudioClip::LoadWav("assets/audio/sponge_jump.wav");
        s.stamp = engine::AudioClip::LoadWav("assets/audio/stamp.wav");
        // A missing file is skipped and the rest move up: without band_snap_2.wav, snaps[1] is the
        // clip of file 3. An index therefore does not tell the file number.
        for (int i = 1; i <= 4; ++i) {
            if (auto snap =
                    engine::AudioClip::LoadWav("assets/audio/band_snap_" + std::to_string(i) + ".wav"))
                s.snaps.push_back(std::move(snap));
        }
        return s;
    }();
    return sounds;
}

// Makes a new object with one component. Inside the scene builder the creation callbacks wait,
// which is why callers can still set fields on the result before they are read.
template <typename T>
T* Make(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

// Instantiates a template and returns its T. Null is logged but still returned, so callers check
// before they use it, and the scene is built without that part.
template <typename T>
T* Copy(const std::string& templateName) {
    T* component = engine::Object::Instantiate<T>(templateName);
    if (component == nullptr)
        engine::Logger::Error("Game scene: template " + templateName + " has no expected component");
    return component;
}

// Both cameras get their angles, field of view and clip planes here, so the two layers are drawn
// in the same perspective; only name and position differ.
engine::Camera* MakeCamera(const char* name, const MechanicsCatalogue& catalogue, engine::Vector3 position) {
    auto* object = engine::GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetEulerAngles(catalogue.cameraEuler);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetFieldOfView(catalogue.cameraFieldOfView);
    // Geometry nearer than 0.5 or farther than 120 units is cut off; camera positions in the
    // catalogue have to keep the scene within that range.
    camera->SetNearClipPlane(0.5f);
    camera->SetFarClipPlane(120.0f);
    return camera;
}

// The panels' rewarded videos: the SDK's ads facade, and the game's ads controller for the hint.
void WireRewardedVideos() {
    RewardedVideo::Source source;
    source.isLoaded = [] { return veko::VekoAds::Instance().IsRewardedLoaded(false); };
    source.show = [](RewardedVideo::Completion done, const std::string& placement) {
        veko::VekoAds::Instance().ShowRewardedVideo(std::move(done), placement);
    };
    // The game root is looked up at each call and not captured, since this source can outlive the
    // scene that installed it. With no root or no ads controller the caller still gets its answer,
    // as not rewarded.
    source.showThroughGame = [](RewardedVideo::Completion done, const std::string& placement) {
        GameManager* root = engine::Object::FindObjectOfType<GameManager>();
        if (root != nullptr && root->AdsController)
            root->AdsController->ShowRewardedVideo(std::move(done), placement);
        else if (done)
            done(false);
    };
    // The address of the SDK's own event, not a copy, so what it raises reaches those who listen
    // through the source.
    source.loaded = &veko::RewardedAd::OnRewardedLoaded();
    RewardedVideo::Use(std::move(source));
}

// Runs on each load of the scene. Creation order is also callback order, so moving a block changes
// which component wakes first.
void BuildGameScene(const SceneData& data) {
    const MechanicsCatalogue& catalogue = data.catalogue;
    WireRewardedVideos();
    Make<HolmGames::CoroutineSystem::CoroutineManager>("Coroutine Manager");

    // The environment camera draws the table first; the gameplay camera draws the sponge and what lies on it.
    engine::Camera* environment =
        MakeCamera("Environment Camera", catalogue, catalogue.environmentCameraNearPosition);
    environment->SetDepth(-1.0f);
    auto* back = environment->GetGameObject().AddComponent<engine::gfx::CameraRenderSettings>();
    back->SetBackgroundColor(kBackground);
    // The two culling masks split the world by layer: Default here, Sponge and TransparentFX in
    // the gameplay camera. An object on another layer is drawn by neither.
    back->SetCullingMask(engine::LayerMask::GetMask("Default"));
    // The first entry places the gameplay camera and the full list goes to the camera controller,
    // so both agree on the start. An empty list puts the camera at the origin.
    const std::vector<engine::Vector3> near = catalogue.GameplayCameraNearPositions();
    engine::Camera* gameplay =
        MakeCamera("Main Camera", catalogue, near.empty() ? engine::Vector3{} : near.front());
    gameplay->GetGameObject().SetTag(engine::Tags::MainCamera);
    auto* front = gameplay->GetGameObject().AddComponent<engine::gfx::CameraRenderSettings>();
    // Keeps the colours of the table already drawn and clears depth alone, so the sponge covers
    // the table whatever their distances. A colour clear here would wipe the table out.
    front->SetClear(engine::gfx::ClearMode::DepthOnly);
    front->SetCullingMask(engine::LayerMask::GetMask("Sponge", "TransparentFX"));

    auto* cameras = Make<CameraController>("Camera Controller");
    cameras->gameplayCamera = gameplay;
    cameras->environmentCamera = environment;
    cameras->environmentCameraNearPosition = catalogue.environmentCameraNearPosition;
    cameras->environmentCameraFarPosition = catalogue.environmentCameraFarPosition;
    cameras->gameplayCameraNearPositionList = near;

    // The skins model before the level order reads its skin count; the environment follows its current skin.
    auto* skinsObject = engine::GameObject::Create("Skins");
    auto* skins = skinsObject->AddComponent<GlobalSkinsProcessor>();
    // The records are taken apart by moves, one member each; they are not to be read after these
    // lines.
    SkinRecords records = SkinContent::MakeRecords();
    skins->SetEnvironSkinsData(std::move(records.skins));
    skins->FreeSkinData = std::move(records.freeSkin);
    skins->resources = data.skinResources;
    // Its levelCreator is set further down, when the level creator exists.
    auto* environmentSkin = Make<EnvironSkinObjectChangeController>("Environment Skin");
    environmentSkin->gridSkinTemplate = SkinContent::kGridTemplate;

    // May be null; the flow's touchArea is then left as it is.
    engine::GameObject* touchArea = engine::Object::Instantiate(catalogue.touchAreaTemplate);

    // Sponge controller and squeezer sit on one object, so deactivating it stops both.
    auto* spongeObject = engine::GameObject::Create("Sponge Controller");
    auto* sponges = spongeObject->AddComponent<SpongeController>();
    sponges->spongeTemplates = catalogue.SpongeTemplates();
    auto* squeezer = spongeObject->AddComponent<Squeezer>();

    auto* bands = Make<BandController>("Band Controller");
    bands->bandTemplate = catalogue.bandTemplate;
    bands->bandCuttingTemplate = catalogue.bandCuttingTemplate;
    auto* nodes = Make<NodeController>("Node Controller");

    // Stays null if the copy failed, and is handed to the flow as null too; the same holds for the
    // stamp below.
    auto* guideLines = Copy<DashedLineController>(catalogue.guideLinesTemplate);
    if (guideLines != nullptr)
        guideLines->nodeController = nodes;
    // Instantiated as an object first, so a missing object and a missing component both end as a
    // null cutter.
    engine::GameObject* cutterObject = engine::Object::Instantiate(catalogue.boxcutterTemplate);
    Boxcutter* cutter = cutterObject != nullptr ? cutterObject->GetComponent<Boxcutter>() : nullptr;
    auto* stamp = Copy<StampController>(catalogue.stampRigTemplate);
    if (stamp != nullptr)
        stamp->spongeController = sponges;
    engine::Object::Instantiate(catalogue.confettiTemplate);

    // The manager and the creator share this object. The manager gets its level names, empty level
    // and look-ahead before the game root asks for a level.
    auto* levelsObject = engine::GameObject::Create("Levels Manager");
    auto* levels = levelsObject->AddComponent<LevelsManager>();
    levels->SetLevels(data.levels.levels);
    levels->SetEmptyLevelTemplate(data.levels.emptyLevel);
    levels->SetPicturesAhead(data.levels.drawAhead);
    auto* creator = levelsObject->AddComponent<LevelCreator>();
    environmentSkin->levelCreator = creator;

    auto* soundObject = engine::GameObject::Create("Sound Controller");
    auto* source = soundObject->AddComponent<engine::AudioSource>();
    auto* sound = soundObject->AddComponent<SoundController>();
    const Sounds& clips = GameSounds();
    sound->audioSource = source;
    sound->spongeDrop = clips.spongeDrop;
    sound->spongeJump = clips.spongeJump;
    sound->stamp = clips.stamp;
    // Copies the list of shared pointers, not the audio itself.
    sound->snaps = clips.snaps;

    // A plain bundle of pointers into objects the scene already holds; dropping it at the end of
    // this function destroys nothing.
    const GameHud hud = GameHud::Build();
    auto* hub = Make<UI::UIController>("UI Controller");
    GameHud::WireButtons(hud, *hub);

    // The flow gets a pointer to each part it drives, so it is made after them. Guide lines, stamp
    // and cutter can be null here.
    auto* flow = Make<GameplayController>("Gameplay Controller");
    flow->nodeController = nodes;
    flow->cameraController = cameras;
    flow->levelsManager = levels;
    flow->bandController = bands;
    flow->spongeController = sponges;
    flow->squeezer = squeezer;
    flow->uiController = hub;
    flow->levelCreator = creator;
    flow->stampController = stamp;
    flow->dashedLineController = guideLines;
    flow->boxcutter = cutter;
    if (touchArea != nullptr)
        flow->touchArea = &touchArea->GetTransform();

    // The hub needs the flow and the flow needs the hub, so both are made before either link is
    // set.
    hub->gameplayController = flow;
    hub->levelTextArea = hud.levelText;
    hub->levelsManager = levels;
    hub->resultsPanel = hud.resultsPanel;
    hub->bandsPanel = hud.bandsPanel;
    hub->targetShapePanel = hud.targetShape;
    hub->tutorialCanvasTemplate = std::string(GameHud::kTutorialTemplate);
    // This screen, the hint button and the to-Trial panel are dereferenced at once, so Build has
    // to return them set.
    hub->settingsScreen = &hud.settingsScreen->GetGameObject();
    hub->hintButton = hud.hintButton;
    hud.hintButton->gameplayController = flow;
    skins->toTrialPanel = &hud.skins.toTrialPanel->GetGameObject();

    // Whatever is created after this line gets its callbacks after the first level is built, so
    // new parts belong above it.
    Make<GameManager>("Game Manager")->gameplayController = flow;
}

}  // namespace

void RegisterGameScene(engine::World& world) {
    RegisterGameScene(world, LevelDataLoader::LoadDefault());
}

// Call it before loading the scene. Templates go into the world at once, while the scene's objects
// are made only when it is loaded.
void RegisterGameScene(engine::World& world, std::shared_ptr<const LevelContent> content) {
    auto data = std::make_shared<SceneData>();
    // Null content is reported but does not stop the registration: the scene can still be loaded,
    // with the mechanics taken from an empty LevelContent.
    if (content == nullptr)
        engine::Logger::Error("Game scene: no level content; the scene has no levels");
    const LevelContent none;
    data->catalogue = MechanicsContent::Register(world.Templates(), content != nullptr ? *content : none);
    data->levels = LevelTemplates::Register(world.Templates(), content);
    data->skinResources = SkinContent::Register(world.Templates());
    GameHud::RegisterTemplates(world.Templates());
    // The lambda holds its own share of the data, which keeps it alive after this function returns
    // and for as long as the world keeps the builder.
    world.Scenes().RegisterScene(std::string(kGameSceneName),
                                 [data](engine::Scene& /*scene*/) { BuildGameScene(*data); });
}

}  // namespace Gameplay
