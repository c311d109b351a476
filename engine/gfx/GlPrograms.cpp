/*
 * Holds the GLSL sources of both programs as strings, turns them into linked GL programs and looks
 * up the uniform locations that drawing code sets by number. Each source goes through Compile, a
 * pair goes through Link, and Build does this for both pairs before it asks for a single location.
 * A failure travels back up as id 0, with the message in whyNot, and Build then leaves neither
 * program behind. Build and Release both need the GL context current, and it must be the same
 * context or one that shares its objects.
 */
#include "engine/gfx/GlPrograms.h"

#include <vector>

namespace engine::gfx {

namespace {

// The attribute locations are a contract with the vertex array of a mesh: position 0, normal 1, uv
// 2. uTextureTransform holds scale in xy and offset in zw, so (2, 2, 0.5, 0) turns uv (0.25, 1)
// into (1, 2). The normal is not normalised here, since interpolation would shorten it again; the
// fragment stage does that.
constexpr const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uTextureTransform;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Without a shadow colour the dark side is the base colour times ambient; with one it is the texel
// times that colour, leaving uColor out. The smoothstep gives no light up to a facing of -0.3 and
// full light from 0.9; a face edge-on to the light (0) is a quarter of the way, which gives about
// 0.16. gl_FrontFacing depends on the winding set for each mesh, and a wrong one would flip the
// normal and light the far side.
constexpr const char* kSurfaceFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec4 uShadowColor;
uniform bool uHasShadowColor;
uniform bool uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    vec4 base = texel * uColor;
    if (!uLit) {
        fragColor = base;
        return;
    }
    vec3 n = length(vNormal) > 1e-5 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
    if (!gl_FrontFacing)
        n = -n;
    float facing = dot(n, -uLightDirection);
    // A soft terminator: the turn from lit to shadow spans a wide band, as on a soft sponge.
    float light = smoothstep(-0.3, 0.9, facing);
    vec3 shadow = uHasShadowColor ? texel.rgb * uShadowColor.rgb : base.rgb * uAmbient;
    vec3 color = mix(shadow, base.rgb * uLightColor, light);
    // Light from the sky above keeps faces turned away from the sun from going flat.
    color += base.rgb * 0.06 * max(n.y, 0.0);
    fragColor = vec4(color, base.a);
}
)";

// There is no model matrix: positions arrive already in the space that uViewProjection expects,
// which lets draws of different objects share one buffer and one call. aLocal runs over the
// element with its middle at 0.5, and only the shine uses it.
constexpr const char* kGeometryVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Discarded fragments touch neither colour nor stencil, so the cut-off shapes a sprite mask; at
// cut-off 0 only fully transparent fragments go. For the shine, reach is half the unit square's
// extent along the sweep. At angle 0 and width 0.2 it is 0.5, the band's half width 0.1, and the
// centre moves from -0.6 at factor 0 over 0 at factor 0.5 to 0.6 at factor 1. The shine adds to
// the colour and leaves alpha as it is.
constexpr const char* kGeometryFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
uniform sampler2D uTexture;
uniform float uGrey;
uniform bool uShineOn;
uniform vec4 uShine;
uniform float uShineAngle;
uniform float uAlphaCutoff;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    if (color.a <= uAlphaCutoff)
        discard;
    float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    color.rgb = mix(color.rgb, vec3(luminance), uGrey);
    if (uShineOn) {
        // The band runs at uShineAngle from vertical and sweeps across at right angles to itself; factor 0
        // puts it just before the element, 1 just past it.
        float angle = radians(uShineAngle);
        vec2 across = vec2(cos(angle), sin(angle));
        float reach = 0.5 * (abs(across.x) + abs(across.y));
        float halfWidth = max(uShine.y, 1e-4) * reach;
        float centre = mix(-reach - halfWidth, reach + halfWidth, uShine.x);
        float distance = abs(dot(vLocal - vec2(0.5), across) - centre);
        float band = 1.0 - smoothstep(halfWidth * (1.0 - uShine.z), halfWidth, distance);
        color.rgb += vec3(band * uShine.w);
    }
    fragColor = color;
}
)";

// Returns the shader, which the caller must delete, or 0 after deleting it here. whyNot is written
// only on failure and may be null.
GLuint Compile(GLenum stage, const char* source, std::string* whyNot) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte even when the driver reports no log, so log.data() can be read as a
    // string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    if (whyNot != nullptr)
        *whyNot = std::string("shader does not compile: ") + log.data();
    glDeleteShader(shader);
    return 0;
}

// Returns a program the caller owns, or 0 with nothing left allocated.
GLuint Link(const char* vertexSource, const char* fragmentSource, std::string* whyNot) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, whyNot);
    if (vertex == 0)
        return 0;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, whyNot);
    if (fragment == 0) {
        // Nothing else holds the vertex shader yet, so it would leak on this way out.
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it together with the program, so no one
    // has to keep the shader ids.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE)
        return program;
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    if (whyNot != nullptr)
        *whyNot = std::string("shader program does not link: ") + log.data();
    glDeleteProgram(program);
    return 0;
}

}  // namespace

// Either both programs are usable afterwards or both ids are 0.
bool GlPrograms::Build(std::string* whyNot) {
    surface_.id = Link(kSurfaceVertex, kSurfaceFragment, whyNot);
    // The second link is skipped after a failed first one, so whyNot keeps the message of the
    // first failure.
    geometry_.id = surface_.id != 0 ? Link(kGeometryVertex, kGeometryFragment, whyNot) : 0;
    if (surface_.id == 0 || geometry_.id == 0) {
        Release();
        return false;
    }
    // A uniform that the linker dropped as unused has location -1, and glUniform calls ignore -1,
    // so drawing code need not check. A misspelt name ends the same way, without an error: keep
    // these strings equal to those in the sources.
    const GLuint s = surface_.id;
    surface_.model = glGetUniformLocation(s, "uModel");
    surface_.viewProjection = glGetUniformLocation(s, "uViewProjection");
    surface_.normalMatrix = glGetUniformLocation(s, "uNormalMatrix");
    surface_.textureTransform = glGetUniformLocation(s, "uTextureTransform");
    surface_.color = glGetUniformLocation(s, "uColor");
    surface_.shadowColor = glGetUniformLocation(s, "uShadowColor");
    surface_.hasShadowColor = glGetUniformLocation(s, "uHasShadowColor");
    surface_.lit = glGetUniformLocation(s, "uLit");
    surface_.lightDirection = glGetUniformLocation(s, "uLightDirection");
    surface_.lightColor = glGetUniformLocation(s, "uLightColor");
    surface_.ambient = glGetUniformLocation(s, "uAmbient");
    surface_.texture = glGetUniformLocation(s, "uTexture");
    const GLuint g = geometry_.id;
    geometry_.viewProjection = glGetUniformLocation(g, "uViewProjection");
    geometry_.texture = glGetUniformLocation(g, "uTexture");
    geometry_.grey = glGetUniformLocation(g, "uGrey");
    geometry_.shineOn = glGetUniformLocation(g, "uShineOn");
    geometry_.shine = glGetUniformLocation(g, "uShine");
    geometry_.shineAngle = glGetUniformLocation(g, "uShineAngle");
    geometry_.alphaCutoff = glGetUniformLocation(g, "uAlphaCutoff");
    return true;
}

// Works after a failed Build and when called twice, because ids of 0 are passed over.
void GlPrograms::Release() {
    if (surface_.id != 0)
        glDeleteProgram(surface_.id);
    if (geometry_.id != 0)
        glDeleteProgram(geometry_.id);
    // Resets the locations along with the ids, so none of a deleted program's numbers stay behind.
    surface_ = {};
    geometry_ = {};
}

}  // namespace engine::gfx
