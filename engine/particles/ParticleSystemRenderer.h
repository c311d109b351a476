#pragma once
// Draws the particles of the ParticleSystem on its object as camera-facing quads (billboards), each of
// its particle's size and colour, with material slot 0 (its main texture is the particle's picture).
// Data only, like every Renderer; the particle system adds one to its object when there is none.
//
// Swap the picture of one system without touching others that share its material:
//   system->GetRenderer().Material()->SetMainTexture(sprite->Texture());

#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() = default;
};

}  // namespace engine
