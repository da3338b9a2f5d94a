/*
 * Keeps one process-wide record of the scene folder, the requested scene, the fallback and the
 * subscribers, and turns a scene name into the active scene. A request only stores the name;
 * processPendingLoad later takes it and runs loadSceneNow, which finds and parses the file and
 * hands the JSON to loadSceneJson. That step builds into a scratch scene, and only a successful
 * build replaces the active scene and reaches the subscribers.
 */
#include "engine/scene/scene_manager.h"

#include <filesystem>
#include <map>

#include "engine/object/world.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/resources.h"

namespace engine {

namespace {

struct SceneState {
  std::string folder = "assets/Scenes";
  // Optional rather than an empty string, so a request for an empty name still counts as pending;
  // in fallback, empty means none.
  std::optional<std::string> pending;
  std::string fallback;
  std::vector<std::pair<int, SceneManager::SceneChangedHandler>> subscribers;
  int nextId = 1;
};

SceneState& state() {
  // Never destroyed: singletons destroyed at exit still unsubscribe from it.
  static SceneState& s = *new SceneState;
  return s;
}

// The name is checked before it is joined to the folder, the link target once the file is known to
// exist. A plain missing file gives nullopt without a log line, and loadSceneNow reports it.
std::optional<std::string> sceneFile(const std::string& name) {
  if (!Resources::isSafeRelativePath(name)) {
    log::warning("SceneManager: refused scene name \"" + name + "\"");
    return std::nullopt;
  }
  std::string file = state().folder + "/" + name + ".json";
  std::error_code ec;
  // With the error_code a file system error counts as "no file" instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  if (!Resources::isInsideFolder(file, state().folder)) {
    log::warning("SceneManager: refused scene \"" + name + "\": it leads outside the scene folder");
    return std::nullopt;
  }
  return file;
}

}  // namespace

void SceneManager::setSceneFolder(const std::string& dir) { state().folder = dir; }
const std::string& SceneManager::sceneFolder() { return state().folder; }
bool SceneManager::sceneExists(const std::string& name) { return sceneFile(name).has_value(); }

void SceneManager::loadScene(const std::string& name) { state().pending = name; }
bool SceneManager::hasPendingLoad() { return state().pending.has_value(); }
void SceneManager::cancelPendingLoad() { state().pending.reset(); }

void SceneManager::setFallbackScene(const std::string& name) { state().fallback = name; }

Status SceneManager::processPendingLoad() {
  if (!state().pending) return Status::success();
  std::string name = *state().pending;
  // Cleared before the load, so a scene that a handler asks for meanwhile stays pending for the
  // next call, and a failing name is not retried.
  state().pending.reset();
  Status loaded = loadSceneNow(name);
  // The scene that asked may have torn itself down already: a blank screen with nothing to tap
  // is worse than starting over from the first scene.
  const std::string& fallback = state().fallback;
  // A failed scene that is itself the fallback is not tried twice. The caller gets the first error
  // even when the fallback loads.
  if (!loaded && !fallback.empty() && fallback != name) {
    log::warning("SceneManager: going to the first scene \"" + fallback + "\" instead of \"" + name + "\"");
    (void)loadSceneNow(fallback);
  }
  return loaded;
}

Status SceneManager::loadSceneNow(const std::string& name) {
  auto file = sceneFile(name);
  if (!file) {
    std::string msg = "SceneManager: cannot load scene \"" + name + "\": no file " + state().folder + "/" + name + ".json";
    log::error(msg);
    return Error{msg};
  }
  auto json = loadJsonFile(*file);
  if (!json) {
    log::error("SceneManager: cannot load scene \"" + name + "\": " + json.error());
    return Error{json.error()};
  }
  return loadSceneJson(name, json.value(), *file);
}

Status SceneManager::loadSceneJson(const std::string& name, const Json& json, const std::string& file) {
  // Build into a scratch scene first, so that a bad file leaves the current scene untouched.
  World& world = World::get();
  Scene scratch(name);
  std::vector<SceneObject*> roots;
  if (auto st = ObjectLoader::buildScene(json, file, scratch, roots); !st) {
    log::error("SceneManager: cannot load scene \"" + name + "\": " + st.error());
    return st;
  }
  // Copied out before the scene is replaced, because the handlers are told its name and handle
  // afterwards.
  SceneInfo previous = activeScene();
  world.flushDestroys();
  Scene& next = world.replaceActiveScene(name);
  world.adoptRoots(scratch, next);
  // Each root is finished only once it belongs to the active scene, and all of them before a
  // handler runs.
  for (auto* r : roots) world.finishConstruction(r);
  SceneInfo current = activeScene();
  // Copy: a handler may subscribe or unsubscribe.
  auto subscribers = state().subscribers;
  // A handler removed during this round is still called, and one added waits for the next change.
  for (auto& [id, handler] : subscribers) handler(previous, current);
  return Status::success();
}

SceneInfo SceneManager::activeScene() {
  Scene& s = World::get().activeScene();
  return {s.name(), s.handle()};
}

int SceneManager::subscribeActiveSceneChanged(SceneChangedHandler handler) {
  int id = state().nextId++;
  state().subscribers.emplace_back(id, std::move(handler));
  return id;
}

void SceneManager::unsubscribeActiveSceneChanged(int id) {
  auto& subs = state().subscribers;
  std::erase_if(subs, [id](auto& p) { return p.first == id; });
}

void SceneManager::clearSubscribers() { state().subscribers.clear(); }

// With ids 1 to 3 handed out, the first subscriber after a reset gets 4, so a late unsubscribe of
// 2 removes nobody.
void SceneManager::reset() {
  const int nextId = state().nextId;
  state() = SceneState{};
  state().nextId = nextId;
}

}  // namespace engine
