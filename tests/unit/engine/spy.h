#pragma once
// Behaviours that record their lifecycle and application calls into a shared journal, for order
// tests.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/scene_object.h"

namespace enginetest {

inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

class Spy : public engine::Behaviour {
 public:
  std::string label;  // defaults to the object's name
  int updates = 0;

  std::string who() const { return label.empty() ? objectName() : label; }
  void awake() override { journal().push_back(who() + ".awake"); }
  void onEnable() override { journal().push_back(who() + ".onEnable"); }
  void start() override { journal().push_back(who() + ".start"); }
  void update() override {
    ++updates;
    journal().push_back(who() + ".update");
  }
  void onDisable() override { journal().push_back(who() + ".onDisable"); }
  void onDestroy() override { journal().push_back(who() + ".onDestroy"); }
};

// Records what it hears of the application: "blur", "focus", "pause", "resume".
class ApplicationSpy : public engine::Behaviour {
 public:
  void onApplicationFocus(bool focused) override { journal().push_back(focused ? "focus" : "blur"); }
  void onApplicationPause(bool paused) override { journal().push_back(paused ? "pause" : "resume"); }
};

}  // namespace enginetest
