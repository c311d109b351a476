#pragma once
// Meshes the game builds in code: the sponge block, the elastic band loop and quads.
//
//   RoundedBox(options)         a box centred on the origin with rounded edges and corners, finely
//                               subdivided so that deformations can press grooves into it. Vertices are
//                               shared between faces (smooth normals after RecalculateNormals). Submesh 0 is
//                               the top face (+y side, out to halfway round its edges), submesh 1 the rest.
//                               uv is the top-down projection of every vertex onto the box's footprint:
//                               u = (x + size.x / 2) / size.x, v = (z + size.z / 2) / size.z, so a picture
//                               painted at a hit's uv lands where it is seen from above.
//                               The defaults (6 x 2 x 4, top at y = 1) give about 10,000 vertices.
//   BandLoop(start, end, options)   a closed band between two points: two straight strands joined by half
//                               circles, in the plane through start and end that is perpendicular to
//                               options.planeNormal; its outermost points are start and end. The strands lie
//                               options.loopHeight apart; the band's cross-section is an ellipse of
//                               options.width (across the loop's plane) by options.thickness.
//   Quad(width, height)         a rectangle in the XY plane centred on the origin, facing -z (towards a
//                               camera at -z looking along +z); uv (0, 0) at its bottom-left, (1, 1) at
//                               its top-right
//
// Every mesh comes with normals, uv and bounds; triangles face outwards (Mesh.h's winding).

#include <memory>

#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

struct RoundedBoxOptions {
    Vector3 size{6.0f, 2.0f, 4.0f};
    float edgeRadius = 0.25f;  // clamped to half the smallest edge
    float step = 0.1f;         // grid spacing over the flat parts of the faces
    int edgeSegments = 8;      // segments round each rounded edge (a quarter circle)
};

struct BandLoopOptions {
    Vector3 planeNormal = Vector3::Up();
    float loopHeight = 1.0f;  // distance between the two strands (limited by the loop's length)
    float width = 0.3f;
    float thickness = 0.06f;
    int segmentsAlong = 96;  // round the whole loop
    int segmentsAround = 8;  // round the cross-section
};

class ProceduralMesh {
public:
    static std::shared_ptr<Mesh> RoundedBox(const RoundedBoxOptions& options = {});
    static std::shared_ptr<Mesh> BandLoop(Vector3 start, Vector3 end, const BandLoopOptions& options = {});
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
};

}  // namespace engine
