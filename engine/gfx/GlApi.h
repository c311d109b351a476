#pragma once
// OpenGL 3.3 core declarations for the renderer's sources. The functions come from the vendor-neutral
// libOpenGL, which dispatches to whichever context is current (GLX from the window, EGL offscreen), so no
// loader is needed. Internal to engine/gfx.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
