#pragma once
// The base of every state action, generic or the game's. Actions are registered classes
// (registerClass<MyAction>("MyAction", "FsmStateAction")) whose parameters are serialised
// fields; the machine that owns a state owns its actions. The machine calls, in this order:
//   onCreate()  once, when the machine starts (for the actions of every state);
//   onEnter()   each time the state is entered;
//   onUpdate()  every frame while the state is active and the action has not finished;
//   onEvent(e)  when the machine receives an event while the state is active; returning true
//               consumes it (no transition fires);
//   onExit()    when the state is left (finished or not).
// reset() restores the editor defaults (tools and tests call it). Main thread.
#include <string>

#include "engine/fsm/fsm_params.h"
#include "engine/object/object.h"

namespace engine {

class FsmState;
class SceneObject;
class StateMachine;

class FsmStateAction : public Object {
 public:
  virtual void onCreate() {}
  virtual void onEnter() {}
  virtual void onUpdate() {}
  virtual void onExit() {}
  virtual bool onEvent(const FsmEvent& /*event*/) { return false; }
  virtual void reset() {}

  // Marks the action done for this visit of the state: no more updates; when every action of
  // the state is done the machine sends itself "FINISHED".
  void finish() { finished_ = true; }
  bool finished() const { return finished_; }
  // A warning in the machine's log (and the engine log), naming machine, state and action.
  void logWarning(const std::string& message) const;

  StateMachine* machine() const { return machine_; }
  FsmState* state() const { return state_; }
  // The scene object of the machine (nullptr for a machine that is not on an object).
  SceneObject* owner() const;
  // The owner or the chosen object; nullptr when the chosen object is none or destroyed.
  SceneObject* resolve(const FsmOwnerDefault& target) const;
  // Sends `event` to `target` through the machine (nothing for a none event).
  void sendEvent(const FsmEventTarget& target, const FsmEvent& event) const;
  void sendEvent(const FsmEvent& event) const;

 protected:
  // Only subclasses are actions; the base alone does nothing, so data cannot name it.
  FsmStateAction() = default;

 private:
  friend class StateMachine;
  friend class FsmState;
  StateMachine* machine_ = nullptr;
  FsmState* state_ = nullptr;
  bool finished_ = false;
};

}  // namespace engine
