#pragma once
// A scene: a name and the root objects it owns. The World holds the active scene and the
// persistent scene of objects kept across loads.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // A number that tells scene loads apart (two loads of the same scene differ).
  int handle() const { return handle_; }
  bool isValid() const { return handle_ != 0; }

  // Root objects in order, hidden ones included.
  std::vector<SceneObject*> rootObjects() const;

 private:
  friend class World;
  friend class SceneObject;
  friend class Transform;
  std::string name_;
  int handle_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
