/*
 * Builds the fixture that renderer tests derive from: its members set up the screen facts, the
 * clock and the world, and its helpers fill that world with objects. The helpers return plain
 * pointers to components, while materials, textures, sprites and the clock are held by shared
 * pointers. A test usually makes a camera first, then things for it to see, then either calls
 * Build for a draw list or, in a derived fixture, renders the frame. GoogleTest constructs a new
 * fixture for each test, so the members start afresh every time.
 */
#pragma once
// Shared by the renderer tests: a world on a manual clock with a 540 x 960 screen, and builders for
// cameras, meshes, sprites and UI elements.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/geometry/ProceduralMesh.h"
#include "engine/gfx/Gfx.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Ui.h"

namespace gfxtest {

// Starts from the current device facts and replaces just the two screen sizes, so the other facts
// keep the values they had at the time of the call.
inline engine::DeviceFacts PhoneFacts() {
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.screenWidth = 540;
    facts.screenHeight = 960;
    return facts;
}

class GfxTest : public ::testing::Test {
protected:
    // A camera at (0, 0, -10) looking along +z (the origin is at the screen centre).
    engine::Camera* MakeCamera(const std::string& name, float depth = 0.0f) {
        auto* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetDepth(depth);
        return camera;
    }

    // Adds a component on each call instead of looking one up. Call it once per camera and keep
    // the pointer when several settings have to change.
    static engine::gfx::CameraRenderSettings* Settings(engine::Camera* camera) {
        return camera->GetGameObject().AddComponent<engine::gfx::CameraRenderSettings>();
    }

    // A quad facing the camera, with one material.
    engine::MeshRenderer* MakeQuad(const std::string& name, std::shared_ptr<engine::Material> material,
                                   engine::Vector3 position = {}, float size = 2.0f) {
        auto* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::ProceduralMesh::Quad(size, size));
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    static std::shared_ptr<engine::Material> Unlit(engine::Color color) {
        auto material = std::make_shared<engine::Material>("Unlit/Color");
        material->SetColor(color);
        return material;
    }

    static std::shared_ptr<engine::Texture2D> Solid(engine::Color color, int size = 8) {
        return std::make_shared<engine::Texture2D>(size, size, color);
    }

    // The sprite takes in the whole texture with its pivot in the middle. Its size in units is
    // pixels divided by pixelsPerUnit: the 8 pixel default of Solid gives 0.08 units at 100, and 2
    // units at 4.
    static std::shared_ptr<engine::Sprite> SpriteOf(std::shared_ptr<engine::Texture2D> texture,
                                                    float pixelsPerUnit = 100.0f) {
        // Both sizes are read before the call below, which moves the texture pointer away.
        const auto w = static_cast<float>(texture->Width());
        const auto h = static_cast<float>(texture->Height());
        return engine::Sprite::Create(std::move(texture), {0.0f, 0.0f, w, h}, {0.5f, 0.5f}, pixelsPerUnit);
    }

    engine::SpriteRenderer* MakeSprite(const std::string& name, engine::Transform* parent,
                                       std::shared_ptr<engine::Sprite> sprite,
                                       engine::Vector3 position = {}) {
        auto* object = engine::GameObject::Create(name, parent);
        object->GetTransform().SetPosition(position);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        return renderer;
    }

    engine::Canvas* MakeCanvas(const std::string& name) {
        return engine::CreateUiObject(name)->GetGameObject().AddComponent<engine::Canvas>();
    }

    engine::RectTransform* MakeRect(const std::string& name, engine::RectTransform* parent,
                                    engine::Vector2 position = {}, engine::Vector2 size = {100, 100}) {
        engine::RectTransform* rect = engine::CreateUiObject(name, parent);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    engine::Image* MakeImage(const std::string& name, engine::RectTransform* parent,
                             engine::Vector2 position = {}, engine::Vector2 size = {100, 100}) {
        return MakeRect(name, parent, position, size)->GetGameObject().AddComponent<engine::Image>();
    }

    // Uses a new FrameBuilder per call and needs no GL renderer, so a test can look at the draw
    // list without a context.
    engine::gfx::FrameDrawList Build() const { return engine::gfx::FrameBuilder().Build(); }

    // Members are constructed in this order and destroyed in reverse. The screen facts are
    // therefore in place before the world exists and outlive it, and the clock is ready when the
    // world's initialiser reads it.
    engine::ScopedDeviceFacts screen{PhoneFacts()};
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
};

}  // namespace gfxtest
