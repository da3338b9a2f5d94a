/*
 * Builds materials from JSON text and answers look-ups of their named parameters. loadFile() reads
 * the text and hands it to parse(), which fills a new material section by section and returns the
 * first error it meets, so a caller gets a complete material or none. Each section is optional: an
 * empty object gives the default shader with no keywords or parameters.
 */
#include "engine/render/material.h"

#include "engine/object/field_codec.h"
#include "engine/platform/json.h"

namespace engine {

Color Material::getColor(const std::string& n) const {
  // find() leaves the map unchanged, so asking for an unset name does not make hasProperty() true
  // for it.
  auto it = colors_.find(n);
  return it == colors_.end() ? Color::white() : it->second;
}

float Material::getFloat(const std::string& n) const {
  auto it = floats_.find(n);
  return it == floats_.end() ? 0.0f : it->second;
}

std::array<float, 4> Material::getVector(const std::string& n) const {
  auto it = vectors_.find(n);
  return it == vectors_.end() ? std::array<float, 4>{} : it->second;
}

bool Material::hasProperty(const std::string& n) const {
  return colors_.count(n) || floats_.count(n) || vectors_.count(n);
}

Result<std::shared_ptr<Material>> Material::parse(const std::string& text, const std::string& file) {
  auto json = parseJson(text, file);
  if (!json) return Error{json.error()};
  const Json& j = json.value();
  FieldContext ctx(file, "");
  if (!j.is_object()) return ctx.error("expected a material object");
  std::string shader = kDefaultShader;
  if (j.contains("shader")) {
    FieldContext::Scope s(ctx, "shader");
    if (auto st = FieldCodec<std::string>::read(j["shader"], shader, ctx); !st) return Error{st.error()};
  }
  // Created only after the shader is read, because the shader can be set only through the
  // constructor.
  auto m = std::make_shared<Material>(shader);
  if (j.contains("keywords")) {
    FieldContext::Scope s(ctx, "keywords");
    std::vector<std::string> keywords;
    if (auto st = FieldCodec<std::vector<std::string>>::read(j["keywords"], keywords, ctx); !st) return Error{st.error()};
    for (auto& k : keywords) m->enableKeyword(k);
  }
  if (j.contains("colors")) {
    FieldContext::Scope s(ctx, "colors");
    std::map<std::string, Color> colors;
    if (auto st = FieldCodec<std::map<std::string, Color>>::read(j["colors"], colors, ctx); !st) return Error{st.error()};
    for (auto& [k, v] : colors) m->setColor(k, v);
  }
  if (j.contains("floats")) {
    FieldContext::Scope s(ctx, "floats");
    std::map<std::string, float> floats;
    if (auto st = FieldCodec<std::map<std::string, float>>::read(j["floats"], floats, ctx); !st) return Error{st.error()};
    for (auto& [k, v] : floats) m->setFloat(k, v);
  }
  // Rejects a misspelt key instead of ignoring it. Vectors have no key here, so they are set only
  // from code, through setVector().
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "shader" && it.key() != "keywords" && it.key() != "colors" && it.key() != "floats")
      return ctx.error("unknown key \"" + it.key() + "\" (expected shader, keywords, colors, floats)");
  return m;
}

Result<std::shared_ptr<Material>> Material::loadFile(const std::string& file) {
  auto text = readTextFile(file);
  if (!text) return Error{text.error()};
  return parse(text.value(), file);
}

}  // namespace engine
