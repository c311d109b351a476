/*
 * Pins down which UI elements a screen point hits and in what order, and which text link lies
 * under a point. The ray-cast tests build one fixed scene of three root canvases, change one thing
 * about it, and compare the names returned by RaycastAll, front to back. The link tests take the
 * link regions from the text's own layout, turn their centres into screen points, and feed those
 * back to FindIntersectingLink. Expected values follow from the 540 x 960 screen and the positions
 * passed to the builders, so layout and expectations must change together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/tests/UiTestSupport.h"

using namespace uitest;
using engine::AnchorPreset;
using engine::Canvas;
using engine::CanvasGroup;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Screen 540 x 960; the overlay "hud" is centred at (270, 480) with scale 1.
struct Scene {
    // None of these pointers is owned here. They dangle once DestroyEverything has run, so each
    // Build needs a fresh Scene.
    Canvas* hud;
    Canvas* badgeCanvas;  // nested, first in the hud, sorting on its own at order 5
    CanvasGroup* panelGroup;
    CanvasGroup* innerGroup;
    engine::Image* panel;
    engine::Image* button;
    engine::Image* inner;
    engine::Image* ghost;
    engine::Image* label;
    Canvas* world;  // camera mode, behind every overlay
    Canvas* popup;  // overlay at sorting order 10
};

// Each point is the hud's centre plus the anchored position used in Build, so moving an element
// there means moving its point here. For the inner strip: (270, 480) + (0, 100) = (270, 580).
constexpr Vector2 kCentre{270, 480};  // button, on the panel
constexpr Vector2 kInner{270, 580};   // the inner strip, on the panel
constexpr Vector2 kBadge{70, 480};    // the badge, left of the panel
constexpr Vector2 kGhost{270, 180};   // a graphic that is no ray-cast target
constexpr Vector2 kLabel{420, 180};   // a graphic on layer Default
constexpr Vector2 kToast{270, 780};   // the popup's toast

// Build makes the scene, NamesAt queries it, and DestroyEverything empties the world so that one
// test can build the scene again.
class UiRaycasts : public UiTest {
protected:
    // Creation order matters: among siblings on one canvas the later one is drawn in front. The
    // panel covers x 120..420 and y 330..630, which keeps the badge, ghost and toast points clear
    // of it.
    Scene Build() {
        Scene s{};
        auto* eye = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        s.world = MakeCanvas("world");
        s.world->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        s.world->SetWorldCamera(eye);
        s.world->SetPlaneDistance(10);
        Fill(MakeImage("worldBack", &s.world->GetRectTransform()));

        s.hud = MakeCanvas("hud");
        RectTransform* hud = &s.hud->GetRectTransform();
        // Made before the backdrop on purpose. In plain hierarchy order the full-size backdrop
        // would cover it, so only override sorting can bring the badge forward.
        RectTransform* badgeRect = MakeRect("badgeCanvas", hud, {-200, 0}, {100, 100});
        s.badgeCanvas = badgeRect->GetGameObject().AddComponent<Canvas>();
        s.badgeCanvas->SetOverrideSorting(true);
        s.badgeCanvas->SetSortingOrder(5);
        Fill(MakeImage("badge", badgeRect));
        Fill(MakeImage("backdrop", hud));
        s.panel = MakeImage("panel", hud, {0, 0}, {300, 300});
        s.panelGroup = s.panel->GetGameObject().AddComponent<CanvasGroup>();
        s.button = MakeImage("button", &s.panel->GetRectTransform(), {0, 0}, {100, 50});
        s.inner = MakeImage("inner", &s.panel->GetRectTransform(), {0, 100}, {200, 50});
        s.innerGroup = s.inner->GetGameObject().AddComponent<CanvasGroup>();
        s.ghost = MakeImage("ghost", hud, {0, -300});
        s.ghost->SetRaycastTarget(false);
        s.label = MakeImage("label", hud, {150, -300});
        // Takes the label off the UI layer, to show that ray casts do not filter by layer.
        s.label->GetGameObject().SetLayer(0);

        s.popup = MakeCanvas("popup");
        s.popup->SetSortingOrder(10);
        MakeImage("toast", &s.popup->GetRectTransform(), {0, 300});
        return s;
    }

    // Stretches the image over its whole parent, so it is hit wherever that parent is.
    static void Fill(engine::Image* image) {
        image->GetRectTransform().SetAnchorPreset(AnchorPreset::StretchAll, true, true);
    }

    // Keeps the order of the hits, so comparing the result checks the sorting as well as the set
    // of objects.
    std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const auto& hit : engine::EventSystem::RaycastAll(point))
            names.push_back(hit.gameObject->Name());
        return names;
    }

    // Here `world` is the fixture's engine world, not the canvas of that name in Scene. Destroying
    // the roots takes their children along; leftovers would show up as extra hits in the next
    // case.
    void DestroyEverything() {
        for (engine::GameObject* root : world.Scenes().ActiveScene().GetRootGameObjects())
            engine::Object::DestroyImmediate(root);
    }
};

TEST_F(UiRaycasts, HitTable) {
    using Names = std::vector<std::string>;
    const struct {
        const char* name;
        // May be null, which leaves the scene as Build made it.
        std::function<void(Scene&)> change;
        Vector2 point;
        Names hits;  // front to back
    } cases[] = {
        {"centre", nullptr, kCentre, {"button", "panel", "backdrop", "worldBack"}},
        {"inner strip", nullptr, kInner, {"inner", "panel", "backdrop", "worldBack"}},
        {"override sorting puts the earlier badge in front",
         nullptr,
         kBadge,
         {"badge", "backdrop", "worldBack"}},
        {"nested canvas without override sorting draws in hierarchy order",
         [](Scene& s) { s.badgeCanvas->SetOverrideSorting(false); },
         kBadge,
         {"backdrop", "badge", "worldBack"}},
        {"disabled nested canvas hides its graphics",
         [](Scene& s) { s.badgeCanvas->SetEnabled(false); },
         kBadge,
         {"backdrop", "worldBack"}},
        {"not a ray-cast target", nullptr, kGhost, {"backdrop", "worldBack"}},
        {"any layer is hit", nullptr, kLabel, {"label", "backdrop", "worldBack"}},
        {"higher sorting order in front", nullptr, kToast, {"toast", "backdrop", "worldBack"}},
        {"lower sorting order behind",
         [](Scene& s) { s.popup->SetSortingOrder(-1); },
         kToast,
         {"backdrop", "toast", "worldBack"}},
        {"camera canvases stay behind overlays",
         [](Scene& s) { s.world->SetSortingOrder(100); },
         kCentre,
         {"button", "panel", "backdrop", "worldBack"}},
        {"group letting rays through",
         [](Scene& s) { s.panelGroup->SetBlocksRaycasts(false); },
         kCentre,
         {"backdrop", "worldBack"}},
        {"inner group letting rays through",
         [](Scene& s) { s.innerGroup->SetBlocksRaycasts(false); },
         kInner,
         {"panel", "backdrop", "worldBack"}},
        {"outer group decides for the inner one (AND)",
         [](Scene& s) {
             // The inner group asks to block and still lets the ray through: one ancestor group
             // that does not block is enough.
             s.panelGroup->SetBlocksRaycasts(false);
             s.innerGroup->SetBlocksRaycasts(true);
         },
         kInner,
         {"backdrop", "worldBack"}},
        {"a disabled group counts as absent",
         [](Scene& s) {
             // Blocking is turned off first, so the button can only be hit if the disabled group's
             // setting is ignored.
             s.panelGroup->SetBlocksRaycasts(false);
             s.panelGroup->SetEnabled(false);
         },
         kCentre,
         {"button", "panel", "backdrop", "worldBack"}},
        {"invisible group still blocks",
         [](Scene& s) { s.panelGroup->SetAlpha(0); },
         kCentre,
         {"button", "panel", "backdrop", "worldBack"}},
        {"inactive object",
         [](Scene& s) { s.button->GetGameObject().SetActive(false); },
         kCentre,
         {"panel", "backdrop", "worldBack"}},
        {"disabled graphic",
         [](Scene& s) { s.button->SetEnabled(false); },
         kCentre,
         {"panel", "backdrop", "worldBack"}},
        {"panel scaled to nothing",
         [](Scene& s) {
             // The button goes too, although its own scale is untouched, because it inherits the
             // panel's zero scale.
             s.panel->GetTransform().SetLocalScale({0, 0, 0});
         },
         kCentre,
         {"backdrop", "worldBack"}},
        {"disabled root canvas", [](Scene& s) { s.hud->SetEnabled(false); }, kCentre, {"worldBack"}},
        {"edges: left and bottom in", nullptr, {220, 455}, {"button", "panel", "backdrop", "worldBack"}},
        {"edges: right and top out", nullptr, {320, 505}, {"panel", "backdrop", "worldBack"}},
    };
    // A new scene for each case keeps one case's change from reaching the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene = Build();
        if (c.change)
            c.change(scene);
        // EXPECT rather than ASSERT: a failing case must still go on to the cleanup below.
        EXPECT_EQ(NamesAt(c.point), c.hits);
        DestroyEverything();
    }
}

TEST_F(UiRaycasts, ResultsCarryLayerCanvasAndDistance) {
    Scene scene = Build();
    const auto hits = engine::EventSystem::RaycastAll(kLabel);
    // Stops the test here on a wrong count, since the lines below index up to hits[2].
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].layer, 0);  // "label" was moved to Default
    EXPECT_EQ(hits[1].layer, engine::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(hits[0].canvas.Get(), scene.hud);
    // An overlay has no camera to measure from, so its hits report 0, and their world position is
    // the screen point itself.
    EXPECT_EQ(hits[0].distance, 0.0f);
    ExpectNear(hits[0].worldPosition, {420, 180, 0});
    EXPECT_EQ(hits[2].canvas.Get(), scene.world);
    // The plane is 10 away along the view axis, but the ray to the label's point is slanted. The
    // point lies (150, -300) from the centre, 335.4 pixels. With half the screen height at 480 and
    // a half angle of 30 degrees, the slope is 335.4 / 480 * 0.577 = 0.403, and the distance about
    // 10.78.
    EXPECT_NEAR(hits[2].distance,
                10.0f / std::cos(std::atan(std::hypot(150.0f, 300.0f) / 480.0f *
                                           std::tan(30.0f * engine::Mathf::Deg2Rad))),
                1e-3f);
    EXPECT_GT(hits[1].depth, 0);
}

class LinkTaps : public UiTest {
protected:
    // Two links; the second spans a line break.
    engine::Text* MakeLinkText(engine::RectTransform* parent) {
        auto* text =
            MakeRect("consent", parent, {0, 0}, {500, 300})->GetGameObject().AddComponent<engine::Text>();
        text->SetFontSize(32);
        text->SetText(
            "Read the <link=\"terms\"><color=#3478F6>terms</color></link> and our <link=\"privacy\">privacy\n"
            "policy</link> before you go on.");
        return text;
    }

    // Screen points of the centres of each link region, seen through `camera` (nullptr: overlay).
    static std::vector<Vector2> RegionCentres(const engine::Text& text, const engine::Camera* camera) {
        std::vector<Vector2> points;
        for (const auto& region : text.Layout().linkRegions) {
            const engine::Vector3 world = text.GetTransform().TransformPoint(region.rect.Center());
            points.push_back(camera != nullptr ? camera->WorldToScreenPoint(world).XY() : world.XY());
        }
        return points;
    }
};

TEST_F(LinkTaps, RegionsInsideRichTextAreFoundFromScreenPoints) {
    Canvas* canvas = MakeCanvas("consent canvas");
    engine::Text* text = MakeLinkText(&canvas->GetRectTransform());
    ASSERT_EQ(text->Links().size(), 2u);
    EXPECT_EQ(text->Links()[0].id, "terms");
    EXPECT_EQ(text->Links()[1].text, "privacy\npolicy");
    // Regions are not links: the second link is split at its line break, so regions 1 and 2 both
    // belong to link 1.
    ASSERT_EQ(text->Layout().linkRegions.size(), 3u);  // "terms", "privacy", "policy"

    const std::vector<Vector2> centres = RegionCentres(*text, nullptr);
    EXPECT_EQ(text->FindIntersectingLink(centres[0], nullptr), 0);
    EXPECT_EQ(text->FindIntersectingLink(centres[1], nullptr), 1);
    EXPECT_EQ(text->FindIntersectingLink(centres[2], nullptr), 1);
    // Between the two links on the first line, and below the text: no link.
    EXPECT_EQ(text->FindIntersectingLink((centres[0] + centres[1]) * 0.5f, nullptr), -1);
    // The box spans y 330..630, so this point is inside the element but under its last line. Being
    // in the box is not enough for a hit.
    EXPECT_EQ(text->FindIntersectingLink({270, 340}, nullptr), -1);

    // The regions follow the element when it moves.
    text->GetRectTransform().SetAnchoredPosition({0, 200});
    // The centres were computed before the move, so they still mark the old place.
    EXPECT_EQ(text->FindIntersectingLink(centres[0], nullptr), -1);
    EXPECT_EQ(text->FindIntersectingLink(centres[0] + Vector2{0, 200}, nullptr), 0);
}

// The same text on a canvas placed before a camera, where world units and pixels differ.
TEST_F(LinkTaps, OnACameraCanvasTheCameraIsNeeded) {
    auto* eye = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    eye->GetTransform().SetPosition({0, 0, -50});
    Canvas* canvas = MakeCanvas("delete panel");
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(eye);
    canvas->SetPlaneDistance(5);
    engine::Text* text = MakeLinkText(&canvas->GetRectTransform());

    const std::vector<Vector2> centres = RegionCentres(*text, eye);
    EXPECT_EQ(text->FindIntersectingLink(centres[0], eye), 0);
    // Region 2 is the second half of the split link, hence index 1.
    EXPECT_EQ(text->FindIntersectingLink(centres[2], eye), 1);
    EXPECT_EQ(text->FindIntersectingLink(centres[0], nullptr),
              -1);  // screen pixels are not this canvas's space
}

}  // namespace
