/*
 * Declares a behaviour that data can fill and call by registered name, with fields of many kinds
 * from plain numbers to object references. Its methods note each call in the probe's own list,
 * while awake and start write to a log shared by all probes.
 */
#pragma once
// Registered classes used by the loader and registry tests.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/object/scene_object.h"

namespace enginetest {

class Probe : public engine::Behaviour {
 public:
  int count = 0;
  float speed = 1;
  bool flag = false;
  std::string label;
  engine::Vec3 offset;
  engine::Color tint;
  std::vector<int> steps;
  std::map<std::string, std::string> texts;
  engine::Ref<engine::SceneObject> target;
  engine::Ref<Probe> other;
  std::vector<std::string> calls;
  std::vector<std::string>* lifecycle = nullptr;

  void ping() { calls.push_back("ping"); }
  // Records the argument and also stores it, so a test can check either the call or its effect.
  void setCount(int n) { calls.push_back("setCount " + std::to_string(n)); count = n; }
  void say(std::string s) { calls.push_back("say " + s); }
  // std::to_string writes six decimals, so scale(2.5f) is logged as "scale 2.500000".
  void scale(float f) { calls.push_back("scale " + std::to_string(f)); }
  void awake() override;
  void start() override;

  // Fields keep their member names but methods are registered capitalised: "SetCount" reaches
  // setCount. The calls list is left out, so it cannot be set by name.
  static void reflect(engine::ClassBuilder<Probe>& b) {
    b.field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("flag", &Probe::flag)
        .field("label", &Probe::label)
        .field("offset", &Probe::offset)
        .field("tint", &Probe::tint)
        .field("steps", &Probe::steps)
        .field("texts", &Probe::texts)
        .field("target", &Probe::target)
        .field("other", &Probe::other)
        .method("Ping", &Probe::ping)
        .method("SetCount", &Probe::setCount)
        .method("Say", &Probe::say)
        .method("Scale", &Probe::scale);
  }
};

// Shared log of awake/start calls of probes, with their field values at that moment.
std::vector<std::string>& probeLog();

}  // namespace enginetest
