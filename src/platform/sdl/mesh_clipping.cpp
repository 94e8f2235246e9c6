/*
 * Cuts each triangle against the four sides of a rectangle in turn and splits the polygon that is
 * left into triangles again. A triangle wholly inside skips the cutting and keeps its vertices.
 * Results are appended, with indices counted from the vertices already in the output, so several
 * meshes can share one pair of lists.
 */
#include "platform/sdl/mesh_clipping.h"

#include <array>

namespace zk::platform {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {{Lerp(a.position.x, b.position.x, t), Lerp(a.position.y, b.position.y, t)},
            {Lerp(a.uv.x, b.uv.x, t), Lerp(a.uv.y, b.uv.y, t)},
            Lerp(a.colour, b.colour, t)};
}

// One step of polygon clipping: keeps the side where inside(v) >= 0; distance is linear in position.
template <class Distance>
std::vector<Vertex> ClipEdge(const std::vector<Vertex>& polygon, Distance distance) {
    std::vector<Vertex> result;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& current = polygon[i];
        // The modulo closes the ring: the last corner's edge leads back to the first.
        const Vertex& next = polygon[(i + 1) % n];
        const float dc = distance(current);
        const float dn = distance(next);
        if (dc >= 0) result.push_back(current);
        // The two ends lie on different sides, so dc - dn cannot be zero. With dc = 3 and dn = -1
        // the cut is at t = 3 / 4 of the way to next.
        if ((dc >= 0) != (dn >= 0)) result.push_back(Between(current, next, dc / (dc - dn)));
    }
    return result;
}

bool Inside(const Vertex& v, const RectF& r) {
    return v.position.x >= r.x && v.position.x <= r.Right() && v.position.y >= r.y &&
           v.position.y <= r.Bottom();
}

} // namespace

void ClipTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const RectF& bounds,
                   std::vector<Vertex>& outVertices, std::vector<int>& outIndices) {
    const int count = static_cast<int>(vertices.size());
    // An incomplete group at the end of the indices is ignored.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::array<int, 3> corner{indices[t], indices[t + 1], indices[t + 2]};
        bool valid = true;
        for (int index : corner)
            valid = valid && index >= 0 && index < count;
        if (!valid) continue;
        const Vertex& a = vertices[static_cast<std::size_t>(corner[0])];
        const Vertex& b = vertices[static_cast<std::size_t>(corner[1])];
        const Vertex& c = vertices[static_cast<std::size_t>(corner[2])];
        std::vector<Vertex> polygon{a, b, c};
        if (!(Inside(a, bounds) && Inside(b, bounds) && Inside(c, bounds))) {
            polygon = ClipEdge(polygon, [&](const Vertex& v) { return v.position.x - bounds.x; });
            polygon = ClipEdge(polygon, [&](const Vertex& v) { return bounds.Right() - v.position.x; });
            polygon = ClipEdge(polygon, [&](const Vertex& v) { return v.position.y - bounds.y; });
            polygon = ClipEdge(polygon, [&](const Vertex& v) { return bounds.Bottom() - v.position.y; });
        }
        // Nothing is left of a triangle that lies wholly beyond one side.
        if (polygon.size() < 3) continue;
        const int first = static_cast<int>(outVertices.size());
        outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
        // Cutting a triangle by straight sides leaves a convex polygon, so a fan from its first
        // corner covers it: five corners give (0,1,2), (0,2,3) and (0,3,4).
        for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k) {
            outIndices.push_back(first);
            outIndices.push_back(first + k);
            outIndices.push_back(first + k + 1);
        }
    }
}

} // namespace zk::platform
