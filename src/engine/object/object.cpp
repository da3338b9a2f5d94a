/*
 * Gives each object its id and life token, and looks up its registered class on first request.
 */
#include "engine/object/object.h"

#include <atomic>

#include "engine/object/registry.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> nextObjectId{1};
}

Object::Object() : id_(nextObjectId++), life_(std::make_shared<LifeToken>()) {}

Object::~Object() { life_->alive = false; }

const ClassInfo* Object::classInfo() const {
  // A miss is not cached, so a class registered later is still found.
  if (!classInfo_) classInfo_ = ClassRegistry::get().find(std::type_index(typeid(*this)));
  return classInfo_;
}

std::string Object::className() const {
  const ClassInfo* info = classInfo();
  return info ? info->name() : "Object";
}

}  // namespace engine
