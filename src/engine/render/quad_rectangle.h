#pragma once
// Recognises quads that are axis-aligned rectangles, so that devices can copy or fill them in
// place of drawing two triangles. Any corner order is recognised; MeshBatch and UIMesh both
// write the one in render_device.h.
#include <optional>
#include <span>

#include "engine/render/render_device.h"

namespace engine {

struct QuadRectangle {
  float left = 0, bottom = 0, right = 0, top = 0;      // screen pixels, origin bottom left
  float uLeft = 0, uRight = 0, vBottom = 0, vTop = 0;  // texture coordinates at those edges
  Color color;
};

// The rectangle the two triangles `indices[0..2]` and `indices[3..5]` cover together, when they
// share a diagonal, their corners lie on two x and two y values (to a thousandth of a pixel),
// the texture coordinates follow the axes, and all four corners have one colour. Indices out
// of `vertices` answer nothing.
std::optional<QuadRectangle> quadRectangle(std::span<const Vertex> vertices, const int* indices);

}  // namespace engine
