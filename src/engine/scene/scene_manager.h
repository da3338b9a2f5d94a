#pragma once
// Loads scenes by name from the scene folder (assets/Scenes/<Name>.json) in single mode: the load
// asked for during a frame happens at the start of the next one. Old non-persistent objects are
// destroyed, the new objects are created (awake, onEnable), the active-scene-changed
// notification fires (previous, new; in subscription order), and start() follows before the
// first update. A scene file that cannot be read or built is reported and the current scene
// stays; when the load was asked for during a frame, the current scene may already be torn down,
// so the fallback scene (the game's first scene) is loaded instead. Main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "engine/platform/result.h"

namespace engine {

// What the notification tells about a scene (the previous one no longer exists).
struct SceneInfo {
  std::string name;
  int handle = 0;
  bool operator==(const SceneInfo&) const = default;
};

class SceneManager {
 public:
  using SceneChangedHandler = std::function<void(const SceneInfo& previous, const SceneInfo& next)>;

  static void setSceneFolder(const std::string& dir);
  static const std::string& sceneFolder();
  static bool sceneExists(const std::string& name);

  // Asks for the scene; the last request of a frame wins.
  static void loadScene(const std::string& name);
  static bool hasPendingLoad();
  // Forgets a load asked for but not yet done.
  static void cancelPendingLoad();
  // The scene to go to when a pending load fails (empty: none, the current scene stays).
  static void setFallbackScene(const std::string& name);
  // Performs the pending load (the frame loop calls it first thing). Returns the error of a
  // failed load (also logged), after going to the fallback scene; success when nothing was
  // pending.
  static Status processPendingLoad();
  // Loads at once (start-up and tests).
  static Status loadSceneNow(const std::string& name);
  // Loads the scene `name` from JSON already read from `file` (named in errors), as loadSceneNow
  // does once it has read the file.
  static Status loadSceneJson(const std::string& name, const Json& json, const std::string& file);

  static SceneInfo activeScene();

  // Subscribers are called in the order they subscribed; returns an id for unsubscribe.
  static int subscribeActiveSceneChanged(SceneChangedHandler handler);
  static void unsubscribeActiveSceneChanged(int id);
  static void clearSubscribers();
  // Back to a fresh process: the default folder, no pending load or fallback scene, no
  // subscribers. Subscription ids keep counting, so an id handed out before never names a later
  // subscriber.
  static void reset();
};

}  // namespace engine
