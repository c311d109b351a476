#pragma once
// The GL renderer's two shader programs and their uniform locations. Internal to engine/gfx.
//
//   SurfaceProgram    meshes: main colour and texture with offset and scale, lit by one directional light
//                     with the material's shadow colour on the far side, or unlit
//   GeometryProgram   sprites, billboards, UI and text runs: texture x vertex colour, then discolouration,
//                     shine and an alpha cut-off (sprite masks)

#include <string>

#include "engine/gfx/GlApi.h"

namespace engine::gfx {

struct SurfaceProgram {
    GLuint id = 0;
    GLint model = -1;
    GLint viewProjection = -1;
    GLint normalMatrix = -1;
    GLint textureTransform = -1;
    GLint color = -1;
    GLint shadowColor = -1;
    GLint hasShadowColor = -1;
    GLint lit = -1;
    GLint lightDirection = -1;
    GLint lightColor = -1;
    GLint ambient = -1;
    GLint texture = -1;
};

struct GeometryProgram {
    GLuint id = 0;
    GLint viewProjection = -1;
    GLint texture = -1;
    GLint grey = -1;
    GLint shineOn = -1;
    GLint shine = -1;  // factor, width, softness, brightness
    GLint shineAngle = -1;
    GLint alphaCutoff = -1;
};

class GlPrograms {
public:
    // False, with the compiler's or linker's message in whyNot, when a program does not build.
    bool Build(std::string* whyNot);
    void Release();

    const SurfaceProgram& Surface() const { return surface_; }
    const GeometryProgram& Geometry() const { return geometry_; }

private:
    SurfaceProgram surface_;
    GeometryProgram geometry_;
};

}  // namespace engine::gfx
