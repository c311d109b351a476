#pragma once
// The renderers. Include this header (or the one you need) and read the headers below as the manual.
//
//   SceneRenderer.h         what the frame loop's Render stage calls: RenderFrame, RenderFrameToPicture
//   GlRenderer.h            OpenGL 3.3 core: meshes, sprites, masks, particles, cameras in order, UI on top
//   NullRenderer.h          the same frame work without a GPU (headless, tests, benchmarks)
//   FrameBuilder.h          what is drawn, and how: the rules for materials, masks, canvases and text
//   DrawList.h              a frame as plain draw data; FrameStats
//   CameraRenderSettings.h  per camera: clearing, background colour, culling mask
//   GlSurface.h             where GL draws; EglOffscreenSurface.h: a context without a window
//   Picture.h               captured frames; PNG files
//   UiGeometry.h            the visible part of filled images
//
// A headless screenshot:
//   auto surface = engine::gfx::EglOffscreenSurface::Create({540, 960});
//   auto renderer = engine::gfx::GlRenderer::Create(*surface);
//   engine::gfx::WritePng("frame.png", renderer->RenderFrameToPicture());

#include "engine/gfx/CameraRenderSettings.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/EglOffscreenSurface.h"
#include "engine/gfx/FrameBuilder.h"
#include "engine/gfx/GlRenderer.h"
#include "engine/gfx/GlSurface.h"
#include "engine/gfx/NullRenderer.h"
#include "engine/gfx/Picture.h"
#include "engine/gfx/SceneRenderer.h"
#include "engine/gfx/UiGeometry.h"
