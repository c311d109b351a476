#pragma once
// Texture painting kit: decals painted into an object's textures where a ray from the screen hits it.
//
//   Paintable          (Paintable.h)         marks the object that hits paint into
//   PaintableTexture   (PaintableTexture.h)  one material slot and texture property painted into, with an
//                                            initial colour and a paint group
//   MaterialCloner     (MaterialCloner.h)    gives a slot its own material before it is painted
//   DecalPainter       (DecalPainter.h)      shape, picture, colour, size and group of one decal
//   PaintFromScreen    (PaintFromScreen.h)   one ray through a screen point; its decals paint at the hit
//
// Set-up, in order: Paintable, MaterialCloner::Activate (when the material is shared), then
// PaintableTexture::Activate for each texture; then PaintFromScreen::Fire. Each texture belongs to its
// object; the textures the materials had are never painted.
//
// Blending: a decal texel of colour c (picture x colour) and weight a (c's alpha x the shape's alpha)
// turns the texel d into (d.rgb + (c.rgb - d.rgb) a, a + d.a (1 - a)).

#include "engine/paint/DecalPainter.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintFromScreen.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/PaintableTexture.h"
