#pragma once
// RendererExtensions: textures in a renderer's per-renderer property block.
//
//   GetBlockTexture(renderer, name)            the block's texture under `name`, or null
//   SetBlockTexture(renderer, name | id, tex)  sets it in a copy of the renderer's block and writes the copy
//                                              back; a null texture changes nothing

#include <memory>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

struct RendererExtensions {
    static std::shared_ptr<engine::Texture2D> GetBlockTexture(const engine::Renderer& renderer,
                                                              std::string_view texturePropertyName);
    static void SetBlockTexture(engine::Renderer& renderer, std::string_view texturePropertyName,
                                std::shared_ptr<engine::Texture2D> texture);
    static void SetBlockTexture(engine::Renderer& renderer, int texturePropertyNameId,
                                std::shared_ptr<engine::Texture2D> texture);
};
