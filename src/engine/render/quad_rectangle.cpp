/*
 * Decides whether six indices describe two triangles that together form an axis-aligned rectangle
 * of one colour, and reads off its edges. The checks go from structure to geometry: indices in
 * range, no triangle repeating a corner, a shared diagonal, then positions, texture coordinates
 * and colours. The first check that fails ends the search with an empty result.
 */
#include "engine/render/quad_rectangle.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Transforms leave float noise on corners that should line up.
bool samePlace(float a, float b) { return std::fabs(a - b) <= 1e-3f; }
bool sameUv(float a, float b) { return std::fabs(a - b) <= 1e-6f; }

bool contains(const int* triangle, int index) {
  return triangle[0] == index || triangle[1] == index || triangle[2] == index;
}

}  // namespace

std::optional<QuadRectangle> quadRectangle(std::span<const Vertex> vertices, const int* indices) {
  for (int k = 0; k < 6; ++k)
    if (indices[k] < 0 || static_cast<std::size_t>(indices[k]) >= vertices.size()) return std::nullopt;
  const int* first = indices;
  const int* second = indices + 3;
  for (const int* t : {first, second})
    if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) return std::nullopt;
  // The two corners both triangles use are the diagonal; each triangle adds one more corner.
  int diagonal[2], n = 0, own1 = -1, own2 = -1;
  // With kQuadIndices, {0, 1, 2} and {0, 2, 3}, the diagonal becomes corners 0 and 2, own1 is 1
  // and own2 is 3.
  for (int k = 0; k < 3; ++k) {
    if (!contains(second, first[k])) own1 = first[k];
    else if (n < 2) diagonal[n++] = first[k];
    if (!contains(first, second[k])) own2 = second[k];
  }
  // Triangles sharing one corner leave n at 1; triangles with the same three corners fill the
  // diagonal but leave own1 and own2 at -1.
  if (n != 2 || own1 < 0 || own2 < 0) return std::nullopt;
  auto at = [&](int i) -> const Vertex& { return vertices[static_cast<std::size_t>(i)]; };
  const Vertex &p = at(diagonal[0]), &q = at(diagonal[1]), &r = at(own1), &s = at(own2);
  if (samePlace(p.position.x, q.position.x) || samePlace(p.position.y, q.position.y)) return std::nullopt;
  // The other two corners: one below or above p at q's height, one beside p at q's x.
  auto isCorner = [&](const Vertex& c, const Vertex& xFrom, const Vertex& yFrom) {
    return samePlace(c.position.x, xFrom.position.x) && samePlace(c.position.y, yFrom.position.y) &&
           sameUv(c.uv.x, xFrom.uv.x) && sameUv(c.uv.y, yFrom.uv.y);
  };
  // r may be either remaining corner, but s must be the opposite one; with both on the same corner
  // the triangles would cover one half twice.
  bool corners = (isCorner(r, p, q) && isCorner(s, q, p)) || (isCorner(r, q, p) && isCorner(s, p, q));
  if (!corners || !(p.color == q.color && p.color == r.color && p.color == s.color)) return std::nullopt;
  // Texture coordinates travel with the corner that supplies each edge, so a mirrored picture
  // gives uLeft greater than uRight.
  const Vertex& leftOne = p.position.x < q.position.x ? p : q;
  const Vertex& rightOne = p.position.x < q.position.x ? q : p;
  const Vertex& bottomOne = p.position.y < q.position.y ? p : q;
  const Vertex& topOne = p.position.y < q.position.y ? q : p;
  QuadRectangle out;
  out.left = leftOne.position.x;
  out.right = rightOne.position.x;
  out.bottom = bottomOne.position.y;
  out.top = topOne.position.y;
  out.uLeft = leftOne.uv.x;
  out.uRight = rightOne.uv.x;
  out.vBottom = bottomOne.uv.y;
  out.vTop = topOne.uv.y;
  out.color = p.color;
  return out;
}

}  // namespace engine
