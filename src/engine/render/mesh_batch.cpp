/*
 * Gathers triangles into shared vertex and index lists until the texture or blend mode changes,
 * then draws them in one call.
 */
#include "engine/render/mesh_batch.h"

namespace engine {

void MeshBatch::switchTo(const Texture* texture, BlendMode blend) {
  // Must come before the assignments: flush() draws with the stored texture and blend mode.
  if ((texture != texture_ || blend != blend_) && !vertices_.empty()) flush();
  texture_ = texture;
  blend_ = blend;
}

void MeshBatch::addQuad(const Texture* texture, const Vertex (&corners)[4], BlendMode blend) {
  switchTo(texture, blend);
  // Shifts the indices past the vertices already held: in a second quad, corner 2 becomes 4 + 2 =
  // 6.
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4);
  for (int i : kQuadIndices) indices_.push_back(base + i);
}

void MeshBatch::addMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                        BlendMode blend) {
  switchTo(texture, blend);
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Without indices the vertices are taken in order, three to a triangle.
  if (indices.empty()) {
    for (int i = 0; i < static_cast<int>(vertices.size()); ++i) indices_.push_back(base + i);
  } else {
    for (int i : indices) indices_.push_back(base + i);
  }
}

void MeshBatch::flush() {
  if (vertices_.empty()) return;
  device_.drawMesh(texture_, vertices_, indices_, blend_);
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
