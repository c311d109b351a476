/*
 * Reads and replaces a texture in a renderer's property block by loading the block into a local
 * one, changing that and handing it back.
 */
#include "foundation/helpers/RendererExtensions.h"

#include <utility>

#include "engine/render/MaterialPropertyBlock.h"

std::shared_ptr<engine::Texture2D> RendererExtensions::GetBlockTexture(const engine::Renderer& renderer,
                                                                       std::string_view texturePropertyName) {
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    return block.GetTexture(texturePropertyName);
}

void RendererExtensions::SetBlockTexture(engine::Renderer& renderer, std::string_view texturePropertyName,
                                         std::shared_ptr<engine::Texture2D> texture) {
    engine::MaterialPropertyBlock block;
    // Loading first keeps the other properties already in the block; a fresh one would carry this
    // texture alone.
    renderer.GetPropertyBlock(block);
    if (!texture)
        return;
    block.SetTexture(texturePropertyName, std::move(texture));
    renderer.SetPropertyBlock(block);
}

void RendererExtensions::SetBlockTexture(engine::Renderer& renderer, int texturePropertyNameId,
                                         std::shared_ptr<engine::Texture2D> texture) {
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    // As in the overload by name, the null check comes before any write, so the renderer keeps its
    // block.
    if (!texture)
        return;
    block.SetTexture(texturePropertyNameId, std::move(texture));
    renderer.SetPropertyBlock(block);
}
