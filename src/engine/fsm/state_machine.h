#pragma once
// A state machine: variables, states with ordered actions and transitions on named events,
// global transitions (taken from any state), a start state and the restart-when-enabled flag.
//
// Rules:
// - Entering a state runs each action's onEnter in order; every frame the unfinished actions
//   get onUpdate; once all are finished the machine sends itself "FINISHED" (once per visit; a
//   state without actions finishes at once). Leaving runs every action's onExit.
// - An event is first offered to the active state's actions (an action may consume it);
//   otherwise the state's transition for it fires, else a global transition for it.
// - Events and state switches asked for while the machine is busy (changing state, or inside an
//   action's callback) are queued and run right after, in order; asked for from outside, they
//   run at once. So a sender outside the machine sees the whole change done when it returns.
// - A machine that changes state more than 1000 times in one frame is stopped with an error
//   naming it and the state it was in.
// Main thread.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/fsm/fsm_params.h"
#include "engine/fsm/fsm_variable.h"
#include "engine/fsm/state_action.h"

namespace engine {

class StateMachineComponent;
class SceneObject;

inline constexpr const char* kFsmFinished = "FINISHED";

struct FsmTransition {
  std::string event;
  std::string target;
  FsmState* to = nullptr;  // set by StateMachine::link
};

class FsmState {
 public:
  explicit FsmState(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // Takes the action; it belongs to this state from now on.
  FsmStateAction& addAction(std::unique_ptr<FsmStateAction> action);
  const std::vector<std::unique_ptr<FsmStateAction>>& actions() const { return actions_; }
  void addTransition(std::string event, std::string target);
  const std::vector<FsmTransition>& transitions() const { return transitions_; }
  const FsmTransition* transitionFor(const std::string& event) const;

 private:
  friend class StateMachine;
  std::string name_;
  std::vector<std::unique_ptr<FsmStateAction>> actions_;
  std::vector<FsmTransition> transitions_;
};

// Where an action parameter sends an event (validation compares these with the transitions).
struct FsmEventUse {
  std::string event;
  std::string where;  // "file: at /json/path"
};

class StateMachine {
 public:
  static constexpr int kMaxStateChangesPerFrame = 1000;

  explicit StateMachine(std::string name = "FSM");
  ~StateMachine();
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // "Object/Path:MachineName", for messages.
  std::string describe() const;

  // --- Building (loader, tests) ---
  FsmVariables& variables() { return variables_; }
  const FsmVariables& variables() const { return variables_; }
  FsmState& addState(const std::string& name);
  void addGlobalTransition(std::string event, std::string target);
  const std::vector<FsmTransition>& globalTransitions() const { return globalTransitions_; }
  // Resolves transition targets and the start state (the first state when none is set);
  // the error names the state, the event and the missing target.
  Status link();
  const std::vector<std::unique_ptr<FsmState>>& states() const { return states_; }
  FsmState* findState(const std::string& name) const;
  std::vector<FsmEventUse>& sentEvents() { return sentEvents_; }
  const std::vector<FsmEventUse>& sentEvents() const { return sentEvents_; }

  // --- Owner ---
  void setComponent(StateMachineComponent* component) { component_ = component; }
  StateMachineComponent* component() const { return component_; }
  // The scene object the machine is on (nullptr for a free machine in tests).
  SceneObject* owner() const;
  // The owner or the chosen object; nullptr when none or destroyed.
  SceneObject* resolveObject(const FsmOwnerDefault& target) const;

  // --- Running ---
  // The state entered on start; settable until the machine starts.
  const std::string& startState() const { return startState_; }
  void setStartState(const std::string& state);
  bool restartOnEnable() const { return restartOnEnable_; }
  void setRestartOnEnable(bool restart) { restartOnEnable_ = restart; }

  // Creates the actions (onCreate) once and enters the start state.
  void start();
  bool initialised() const { return initialised_; }
  // False after the loop guard stopped it.
  bool running() const { return initialised_ && !stopped_; }
  // Leaves the active state and enters the start state again.
  void restart();
  // One frame: updates the active state's unfinished actions.
  void update();

  FsmState* activeState() const { return active_; }
  std::string activeStateName() const { return active_ ? active_->name() : std::string(); }

  // Delivers an event to this machine (ignored when it is not running).
  void sendEvent(const std::string& event);
  void sendEvent(const FsmEvent& event) { sendEvent(event.name); }
  // Delivers an event to a target, seen from this machine.
  void sendEvent(const FsmEventTarget& target, const std::string& event);
  // Leaves the active state and enters `state` (queued when busy); false when the state does
  // not exist (logged) or the machine is not running.
  bool switchState(const std::string& state);

  // Warnings of the actions, newest last (the last 100 are kept).
  void logWarning(const std::string& message);
  const std::deque<std::string>& log() const { return log_; }

 private:
  struct Pending {
    bool isSwitch = false;
    std::string name;
    std::uint64_t visit = 0;  // FINISHED belongs to one visit of a state; 0 = any
  };
  void post(Pending p);
  void pump();
  void handleEvent(const Pending& p);
  void changeState(FsmState* to);
  void enterState(FsmState* state);
  void checkFinished();
  bool countStateChange();
  void stopWithError(const std::string& message);

  std::string name_;
  FsmVariables variables_;
  std::vector<std::unique_ptr<FsmState>> states_;
  std::vector<FsmTransition> globalTransitions_;
  std::vector<FsmEventUse> sentEvents_;
  StateMachineComponent* component_ = nullptr;
  std::string startState_;
  bool restartOnEnable_ = true;
  bool initialised_ = false;
  bool stopped_ = false;
  FsmState* active_ = nullptr;
  std::uint64_t visit_ = 0;       // counts state entries
  bool finishedSent_ = false;
  int busy_ = 0;
  std::deque<Pending> queue_;
  long guardFrame_ = -1;
  int changesThisFrame_ = 0;
  std::deque<std::string> log_;
};

}  // namespace engine
