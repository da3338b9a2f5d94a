/*
 * Numbers scenes from 1, since 0 means invalid, and lists their roots.
 */
#include "engine/object/scene.h"

#include <atomic>

#include "engine/object/scene_object.h"

namespace engine {

namespace {
std::atomic<int> nextSceneHandle{1};
}

Scene::Scene(std::string name) : name_(std::move(name)), handle_(nextSceneHandle++) {}

// Defined here because destroying roots_ needs the complete SceneObject type.
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::rootObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

}  // namespace engine
