#pragma once
// Collects triangles that share a texture and blend mode and hands them to the device in one
// drawMesh call; a change of texture or blend flushes. Sprites, text and UI graphics add their
// quads here so that long runs of one atlas cost one call. Main thread; lives for one pass.
#include <vector>

#include "engine/render/render_device.h"

namespace engine {

class MeshBatch {
 public:
  explicit MeshBatch(RenderDevice& device) : device_(device) {}
  ~MeshBatch() { flush(); }
  MeshBatch(const MeshBatch&) = delete;
  MeshBatch& operator=(const MeshBatch&) = delete;

  RenderDevice& device() { return device_; }
  // A quad in the order of kQuadIndices: bottom-left, bottom-right, top-right, top-left.
  void addQuad(const Texture* texture, const Vertex (&corners)[4], BlendMode blend = BlendMode::Alpha);
  // Any triangle mesh (indices into `vertices`).
  void addMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
               BlendMode blend = BlendMode::Alpha);
  // Sends what was collected; call before drawing on the device directly.
  void flush();

 private:
  void switchTo(const Texture* texture, BlendMode blend);
  RenderDevice& device_;
  const Texture* texture_ = nullptr;
  BlendMode blend_ = BlendMode::Alpha;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
