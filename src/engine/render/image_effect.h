#pragma once
// A full-screen image effect: a behaviour on a camera's object that draws after the cameras and
// screen overlays have drawn (a vignette, a bloom). Effects run in camera depth order, and in
// component order on one camera, while enabled.
#include "engine/object/component.h"
#include "engine/render/mesh_batch.h"

namespace engine {

class Camera;

class ImageEffect : public Behaviour {
 public:
  // Draws the effect over the screen; `camera` is the camera on the same object.
  virtual void onRenderImage(MeshBatch& batch, const Camera& camera) = 0;
};

}  // namespace engine
