/*
 * Opens a windowless OpenGL 3.3 core context through EGL. Create works through display, API
 * binding, context and binding to the thread in that order, and the first step that fails returns
 * nullptr after passing its reason to Fail. Once the object holds the handles, its destructor
 * releases the context, also when the last step fails.
 */
#include "engine/gfx/EglOffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

#include "engine/gfx/GlApi.h"

namespace engine::gfx {

namespace {

void Fail(std::string* whyNot, const std::string& reason) {
    if (whyNot != nullptr)
        *whyNot = reason;
}

// eglGetError also resets the stored error, so call this once per failure and before any other EGL
// call.
std::string EglErrorText() {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%04x", static_cast<unsigned>(eglGetError()));
    return buffer;
}

}  // namespace

std::unique_ptr<EglOffscreenSurface> EglOffscreenSurface::Create(SurfaceSize size, std::string* whyNot) {
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        Fail(whyNot, "EGL has no platform displays (eglGetPlatformDisplayEXT is missing)");
        return nullptr;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) != EGL_TRUE) {
        Fail(whyNot, "no surfaceless EGL display (error " + EglErrorText() + ")");
        return nullptr;
    }
    // eglCreateContext makes a context for the API bound at that moment, and EGL starts out with
    // OpenGL ES, so this has to come first.
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        Fail(whyNot, "EGL cannot bind desktop OpenGL");
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    // No framebuffer config is chosen because no EGL surface will ever have to match the context.
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        Fail(whyNot, "no OpenGL 3.3 core context on EGL (error " + EglErrorText() + ")");
        return nullptr;
    }
    std::unique_ptr<EglOffscreenSurface> surface(new EglOffscreenSurface());
    surface->display_ = display;
    surface->context_ = context;
    surface->size_ = size;
    if (!surface->MakeCurrent()) {
        Fail(whyNot, "the EGL context cannot be made current (error " + EglErrorText() + ")");
        return nullptr;
    }
    // glGetString needs a current context, hence its place after MakeCurrent. It can return null,
    // which must not reach std::string.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    surface->renderer_ = name != nullptr ? name : "";
    return surface;
}

EglOffscreenSurface::~EglOffscreenSurface() {
    if (display_ == nullptr)
        return;
    // Unbound first, because EGL puts off destroying a context while it is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // The display stays initialised: other surfaces of the process share it.
    if (context_ != nullptr)
        eglDestroyContext(display_, context_);
}

bool EglOffscreenSurface::MakeCurrent() {
    // Both surfaces are absent, so there is no default framebuffer and drawing has to go to a
    // framebuffer object.
    return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

}  // namespace engine::gfx
