/*
 * Draws a full-screen vignette as a ring mesh built on the CPU, with no shader run here. Each
 * frame the world-space centre is projected to the screen and put into the material with the
 * colour, intensity and smoothness, then read back to shape the mesh. The rings' alpha comes from
 * the same falloff function that the header exposes. Lengths are measured in screen heights until
 * the vertices are placed in pixels.
 */
#include "ui/ot_vignette_component.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_batch.h"

namespace Oltra::ImageEffect {

void OTVignetteComponent::reflect(engine::ClassBuilder<OTVignetteComponent>& b) {
  b.field("m_Color", &OTVignetteComponent::m_Color)
      .field("m_CenterPos", &OTVignetteComponent::m_CenterPos)
      .field("m_Intensity", &OTVignetteComponent::m_Intensity)
      .field("m_Smooth", &OTVignetteComponent::m_Smooth)
      .method<float>("Intensity", &OTVignetteComponent::setIntensity);
}

namespace {

// Radius of the clear disc for an intensity: 1 leaves a quarter of the screen height clear, the
// maximum closes it, the minimum pushes it past the corners.
float clearRadius(float intensity) { return (OTVignetteComponent::kMaxIntensity - intensity) * 0.5f; }

// Eases from 0 at e0 to 1 at e1 with flat ends: a quarter of the way gives 0.0625 * 2.5 = 0.156.
// When the edge has no width it becomes a hard step, which also avoids dividing by zero.
float smoothstep(float e0, float e1, float x) {
  if (e1 <= e0) return x < e0 ? 0.0f : 1.0f;
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

constexpr int kSegments = 64;
constexpr int kEdgeRings = 8;

}  // namespace

// With intensity 1 and smooth 0.01 the edge runs from 0.25 to 0.26, so a distance of 0.255 gives
// 0.5.
float vignetteAlpha(float distance, float intensity, float smooth) {
  float r0 = clearRadius(intensity);
  return smoothstep(r0, r0 + std::max(smooth, 0.0f), distance);
}

void OTVignetteComponent::Intensity(float value) {
  m_Intensity = std::clamp(value, kMinIntensity, kMaxIntensity);
}

void OTVignetteComponent::start() {
  m_Camera = getComponent<engine::Camera>();
  m_Material = engine::Material::create(kShader);
}

void OTVignetteComponent::onRenderImage(engine::MeshBatch& batch, const engine::Camera& camera) {
  // Covers a frame rendered before start() has made the material.
  if (!m_Material) m_Material = engine::Material::create(kShader);
  const engine::Camera& cam = m_Camera ? *m_Camera : camera;
  float width = static_cast<float>(batch.device().width());
  float height = static_cast<float>(batch.device().height());
  if (width <= 0 || height <= 0) return;

  engine::Vec3 screen = cam.worldToScreenPoint(engine::Vec3(m_CenterPos, 0));
  // Pixels to 0..1 of the screen; the size check above keeps these divisions valid.
  m_uvPos = {screen.x / width, screen.y / height};
  m_Material->setColor(Uniforms::_Vignette_Color, m_Color);
  m_Material->setVector(Uniforms::_Vignette_Center, {m_uvPos.x, m_uvPos.y, 0, 0});
  m_Material->setVector(Uniforms::_Vignette_Settings, {m_Intensity, m_Smooth, 0, 0});

  // The "shader": read the inputs back from the material and draw rings around the centre,
  // transparent inside the clear disc, the colour beyond the soft edge, out past the corners.
  engine::Color color = m_Material->getColor(Uniforms::_Vignette_Color);
  auto center = m_Material->getVector(Uniforms::_Vignette_Center);
  auto settings = m_Material->getVector(Uniforms::_Vignette_Settings);
  engine::Vec2 c{center[0] * width, center[1] * height};
  // The reflected m_Intensity field can be set without the setter's clamp. An intensity of 1.7
  // would give a radius of -0.1, held here at 0.
  float r0 = std::max(clearRadius(settings[0]), 0.0f);
  float smooth = std::max(settings[1], 0.0f);
  // Distances are in screen heights, so the disc stays round on any aspect.
  float farthest = std::max({engine::Vec2::distance(c, {0, 0}), engine::Vec2::distance(c, {width, 0}),
                             engine::Vec2::distance(c, {0, height}), engine::Vec2::distance(c, {width, height})}) /
                   height;

  std::vector<float> radii;
  for (int k = 0; k <= kEdgeRings; ++k) radii.push_back(r0 + smooth * static_cast<float>(k) / kEdgeRings);
  // The last ring reaches past the farthest corner. Its straight sides cut inside the true circle
  // by about 0.0012 at radius 1, which the 0.01 margin covers.
  radii.push_back(std::max(farthest, radii.back()) + 0.01f);

  std::vector<engine::Vertex> vertices;
  std::vector<int> indices;
  for (float r : radii) {
    engine::Color ringColor = color;
    ringColor.a = color.a * vignetteAlpha(r, settings[0], smooth);
    for (int s = 0; s < kSegments; ++s) {
      float angle = 2.0f * 3.14159265f * static_cast<float>(s) / kSegments;
      vertices.push_back({{c.x + std::cos(angle) * r * height, c.y + std::sin(angle) * r * height}, ringColor, {0, 0}});
    }
  }
  // Joins neighbouring rings with two triangles per segment. Nothing is drawn inside the first
  // ring, and `next` wraps from 63 to 0 to close the circle.
  for (std::size_t ring = 0; ring + 1 < radii.size(); ++ring) {
    int inner = static_cast<int>(ring) * kSegments, outer = inner + kSegments;
    for (int s = 0; s < kSegments; ++s) {
      int next = (s + 1) % kSegments;
      indices.insert(indices.end(), {inner + s, outer + s, outer + next, inner + s, outer + next, inner + next});
    }
  }
  batch.addMesh(nullptr, vertices, indices);
}

}  // namespace Oltra::ImageEffect
