#pragma once
// Resource fields: a std::shared_ptr<T> field names a resource and is loaded through Resources
// when the object is read. Include this where a class with such a field declares its fields
// (without it the field does not compile).
#include <memory>
#include <string>

#include "engine/object/field_codec.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"

namespace engine {

// {"res": "Path/Of/Resource"} (or a plain string): loaded through the resource loader.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static Status read(const Json& j, std::shared_ptr<T>& out, FieldContext& ctx) {
    std::string path;
    if (j.is_null()) {
      out = nullptr;
      return Status::success();
    }
    if (j.is_string()) path = j.get<std::string>();
    else if (j.is_object() && j.contains("res") && j["res"].is_string()) path = j["res"].get<std::string>();
    else return ctx.error("expected a resource {\"res\": \"Path\"}");
    out = Resources::load<T>(path);
    if (out) return Status::success();
    if (!Resources::doesNotLoad(path) || Resources::unloadableResourcesAreErrors())
      return ctx.error("missing resource \"" + path + "\"");
    // Its file is there but does not load (logged with the reason): the object goes on without
    // it, a silent sound or an empty picture, instead of its whole scene or template failing.
    log::warning(ctx.where() + ": going on without \"" + path + "\", which does not load");
    return Status::success();
  }
  static Json write(const std::shared_ptr<T>&) { return nullptr; }
};

}  // namespace engine
