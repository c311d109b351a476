#pragma once
// Draws the mesh of the MeshFilter on the same object, submesh i with material slot i (see Renderer.h).

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

}  // namespace engine
