#pragma once
// A bloom effect's settings on a camera. It draws nothing: the frame passes through unchanged;
// the settings are kept so that scenes written for a glowing look still load.
#include "engine/object/registry.h"
#include "engine/render/image_effect.h"

namespace Oltra::ImageEffect {

class OTBloomComponent : public engine::ImageEffect {
 public:
  // Shader property names.
  struct Uniforms {
    static constexpr const char* _Threshold = "_Threshold";
    static constexpr const char* _Curve = "_Curve";
    static constexpr const char* _PrefilterOffs = "_PrefilterOffs";
    static constexpr const char* _SampleScale = "_SampleScale";
    static constexpr const char* _BaseTex = "_BaseTex";
    static constexpr const char* _BloomTex = "_BloomTex";
    static constexpr const char* _Bloom_Settings = "_Bloom_Settings";
  };

  float intensity = 0;  // minimum 0
  float threshold = 0;  // minimum 0

  void onRenderImage(engine::MeshBatch&, const engine::Camera&) override {}

  static void reflect(engine::ClassBuilder<OTBloomComponent>& b) {
    b.field("intensity", &OTBloomComponent::intensity).field("threshold", &OTBloomComponent::threshold);
  }
};

}  // namespace Oltra::ImageEffect
