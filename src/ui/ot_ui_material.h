#pragma once
// The framework's default UI material and its grey look. Every widget that greys an image uses
// these, so the keyword is switched the same way everywhere.
#include <memory>

#include "engine/render/material.h"

namespace otui {

// The default UI shader; its grey mode is the engine's grey keyword.
inline constexpr const char* kDefaultShader = "OltraUI/Default";
inline constexpr const char* kGreyKeyword = engine::Material::kGreyKeyword;

// A material of its own for one image, so that greying it touches no other image.
inline std::shared_ptr<engine::Material> createDefaultMaterial() { return engine::Material::create(kDefaultShader); }

inline void setGrey(engine::Material* material, bool grey) {
  if (!material) return;
  if (grey) material->enableKeyword(kGreyKeyword);
  else material->disableKeyword(kGreyKeyword);
}

}  // namespace otui
