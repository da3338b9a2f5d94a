#pragma once
// A material: a shader name, named keywords and named parameters. There are no programmable
// shaders; the renderers read the keywords they know (kGreyKeyword) and image effects read
// their parameters. A material file is JSON: {"shader": "Name", "keywords": ["GREY"],
// "colors": {"_Color": [1, 1, 1, 1]}, "floats": {"_Intensity": 0.5}}; load it with
// Resources::load<Material>(path). Renderers share the material they are given; call
// Renderer::material() for a copy of one's own. Main thread.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/math.h"
#include "engine/platform/result.h"

namespace engine {

class Material {
 public:
  // Draws the texture in greyscale (a cached grey copy of the texture).
  static constexpr const char* kGreyKeyword = "GREY";
  // The shader of plain sprites and UI graphics.
  static constexpr const char* kDefaultShader = "Sprites/Default";

  explicit Material(std::string shader = kDefaultShader) : shader_(std::move(shader)) {}
  static std::shared_ptr<Material> create(const std::string& shader) { return std::make_shared<Material>(shader); }
  static Result<std::shared_ptr<Material>> parse(const std::string& text, const std::string& file);
  static Result<std::shared_ptr<Material>> loadFile(const std::string& file);

  const std::string& shader() const { return shader_; }
  void enableKeyword(const std::string& k) { keywords_.insert(k); }
  void disableKeyword(const std::string& k) { keywords_.erase(k); }
  bool isKeywordEnabled(const std::string& k) const { return keywords_.count(k) > 0; }
  const std::set<std::string>& keywords() const { return keywords_; }
  bool grey() const { return isKeywordEnabled(kGreyKeyword); }

  void setColor(const std::string& n, Color c) { colors_[n] = c; }
  Color getColor(const std::string& n) const;  // white when unset
  void setFloat(const std::string& n, float v) { floats_[n] = v; }
  float getFloat(const std::string& n) const;  // 0 when unset
  void setVector(const std::string& n, std::array<float, 4> v) { vectors_[n] = v; }
  std::array<float, 4> getVector(const std::string& n) const;  // zeros when unset
  bool hasProperty(const std::string& n) const;

 private:
  std::string shader_;
  std::set<std::string> keywords_;
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, std::array<float, 4>> vectors_;
};

}  // namespace engine
