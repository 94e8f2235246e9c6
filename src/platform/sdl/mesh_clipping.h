#pragma once
// Cuts triangles to a rectangle before they reach the SDL renderer. Positions, texture coordinates and
// colours are interpolated along the cut edges, so what remains draws exactly as the uncut part would.
// (The software renderer draws an axis-aligned textured quad that sticks out of the window by squeezing
// the whole texture into the visible part; cut quads never stick out.)
#include <vector>

#include "platform/render/renderer.h"

namespace zk::platform {

// Appends the parts of the mesh's triangles inside bounds to the output; triangles with an index outside
// the vertices are skipped.
void ClipTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const RectF& bounds,
                   std::vector<Vertex>& outVertices, std::vector<int>& outIndices);

} // namespace zk::platform
