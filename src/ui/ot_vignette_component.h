#pragma once
// A full-screen vignette on a camera: darkens the screen around a centre given in world
// coordinates, with a colour, an intensity (how far the darkness reaches in) and a smoothness
// (how soft its edge is). Every rendered frame the inputs go into the effect's material, and the
// overlay is drawn from the material's values. Main thread.
#include <memory>

#include "engine/platform/math.h"
#include "engine/object/registry.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"

namespace Oltra::ImageEffect {

class OTVignetteComponent : public engine::ImageEffect {
 public:
  static constexpr const char* kShader = "Hidden/OTVignetteShader";
  static constexpr float kMinIntensity = -0.01f;
  static constexpr float kMaxIntensity = 1.5f;

  // Shader property names.
  struct Uniforms {
    static constexpr const char* _Vignette_Color = "_Vignette_Color";
    static constexpr const char* _Vignette_Center = "_Vignette_Center";
    static constexpr const char* _Vignette_Settings = "_Vignette_Settings";
  };

  float Intensity() const { return m_Intensity; }
  // Clamped to kMinIntensity .. kMaxIntensity.
  void Intensity(float value);
  engine::Vec2 CenterPos() const { return m_CenterPos; }
  void CenterPos(engine::Vec2 value) { m_CenterPos = value; }

  // The material the effect draws through (null before the first frame).
  const std::shared_ptr<engine::Material>& material() const { return m_Material; }
  // The centre in screen texture coordinates, as computed for the last frame.
  engine::Vec2 uvPos() const { return m_uvPos; }

  void start() override;
  void onRenderImage(engine::MeshBatch& batch, const engine::Camera& camera) override;

  static void reflect(engine::ClassBuilder<OTVignetteComponent>& b);

 private:
  void setIntensity(float value) { Intensity(value); }

  engine::Ref<engine::Camera> m_Camera;
  std::shared_ptr<engine::Material> m_Material;
  engine::Color m_Color{0, 0, 0, 1};
  engine::Vec2 m_CenterPos;
  float m_Intensity = 1;
  float m_Smooth = 0.01f;
  engine::Vec2 m_uvPos;
};

// The darkness of the vignette at `distance` from its centre (in screen heights): 0 inside the
// clear disc, rising to 1 across the soft edge. Exposed for tests.
float vignetteAlpha(float distance, float intensity, float smooth);

}  // namespace Oltra::ImageEffect
