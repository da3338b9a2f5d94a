/*
 * Runs a machine from one queue of pending events and state switches. start() links the states,
 * creates the actions and puts the switch to the start state in front; later requests go through
 * post(), and pump() hands them one by one to handleEvent(), which may change the state. While
 * busy_ is above zero, post() only queues, so what a callback asks for waits until the change in
 * progress is over. visit_ tells one stay in a state from the next, and stopped_ halts the loop
 * until restart().
 */
#include "engine/fsm/state_machine.h"

#include "engine/fsm/state_machine_component.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "engine/runtime/time.h"

namespace engine {

namespace {
// Everything the machine does on behalf of an action callback happens while it is busy, so
// that events the callback sends are queued instead of re-entering the machine.
struct Busy {
  // A reference, so the count belongs to the machine and nested guards add up: update() holds 1
  // and the pump() inside it makes 2.
  int& depth;
  explicit Busy(int& d) : depth(d) { ++depth; }
  ~Busy() { --depth; }
};
}  // namespace

FsmStateAction& FsmState::addAction(std::unique_ptr<FsmStateAction> action) {
  action->state_ = this;
  actions_.push_back(std::move(action));
  return *actions_.back();
}

void FsmState::addTransition(std::string event, std::string target) {
  transitions_.push_back({std::move(event), std::move(target), nullptr});
}

const FsmTransition* FsmState::transitionFor(const std::string& event) const {
  for (auto& t : transitions_)
    if (t.event == event) return &t;
  return nullptr;
}

StateMachine::StateMachine(std::string name) : name_(std::move(name)) {}
StateMachine::~StateMachine() = default;

std::string StateMachine::describe() const {
  SceneObject* o = owner();
  return (o ? o->path() + ":" : std::string()) + name_;
}

FsmState& StateMachine::addState(const std::string& name) {
  states_.push_back(std::make_unique<FsmState>(name));
  return *states_.back();
}

void StateMachine::addGlobalTransition(std::string event, std::string target) {
  globalTransitions_.push_back({std::move(event), std::move(target), nullptr});
}

FsmState* StateMachine::findState(const std::string& name) const {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Status StateMachine::link() {
  if (states_.empty()) return Error{"state machine \"" + name_ + "\" has no states"};
  // Keeps the target as a pointer, which stays valid when states are added because states_ holds
  // them by unique_ptr. A transition added after linking has a null target, and changeState()
  // ignores it.
  auto linkOne = [this](FsmTransition& t, const std::string& from) -> Status {
    t.to = findState(t.target);
    if (!t.to)
      return Error{from + ": transition \"" + t.event + "\" goes to unknown state \"" + t.target + "\""};
    return Status::success();
  };
  for (auto& s : states_) {
    for (auto& t : s->transitions_)
      if (auto st = linkOne(t, "state \"" + s->name() + "\""); !st) return st;
    for (auto& a : s->actions_) a->machine_ = this;
  }
  for (auto& t : globalTransitions_)
    if (auto st = linkOne(t, "global transitions"); !st) return st;
  if (startState_.empty()) startState_ = states_.front()->name();
  if (!findState(startState_)) return Error{"start state \"" + startState_ + "\" is not a state of \"" + name_ + "\""};
  return Status::success();
}

SceneObject* StateMachine::owner() const { return component_ ? component_->sceneObject() : nullptr; }

SceneObject* StateMachine::resolveObject(const FsmOwnerDefault& target) const {
  if (target.useOwner) return owner();
  Ref<Object> o = target.object.value();
  if (auto* so = dynamic_cast<SceneObject*>(o.get())) return so;
  if (auto* c = dynamic_cast<Component*>(o.get())) return c->sceneObject();
  return nullptr;
}

void StateMachine::setStartState(const std::string& state) { startState_ = state; }

void StateMachine::start() {
  if (initialised_) return;
  if (auto st = link(); !st) {
    // A failed link also counts as initialised, so a second start() does not try again, while
    // stopped_ keeps running() false.
    initialised_ = true;
    stopWithError(describe() + ": " + st.error());
    return;
  }
  initialised_ = true;
  {
    // Events sent from onCreate find initialised_ true and go to post(), which only queues them
    // while this guard lives; the start state is then put before them.
    Busy busy(busy_);
    for (auto& s : states_)
      for (auto& a : s->actions_) {
        a->machine_ = this;
        a->onCreate();
      }
  }
  // Before events that arrived while the machine waited for its start; onCreate may have moved
  // the start state.
  queue_.push_front({true, startState_, 0});
  if (busy_ == 0) pump();
}

void StateMachine::restart() {
  if (!initialised_) return start();
  // This also revives a machine that the limit in countStateChange() had stopped.
  stopped_ = false;
  queue_.clear();
  post({true, startState_, 0});
}

void StateMachine::update() {
  if (!running() || !active_) return;
  Busy busy(busy_);
  // An onUpdate can lead to another state, or back into the same one, through the pump() below.
  // The number catches both, where comparing active_ would miss the second; the remaining actions
  // then get no update from the old visit.
  const std::uint64_t visit = visit_;
  auto& actions = active_->actions_;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (!actions[i]->finished_) actions[i]->onUpdate();
    // What this action sent runs before the next action updates, as if it had run at once.
    pump();
    if (visit_ != visit || !running()) return;
  }
  checkFinished();
  pump();
}

void StateMachine::sendEvent(const std::string& event) {
  if (event.empty() || stopped_) return;
  if (component_ && !component_->isActiveAndEnabled()) return;
  // An active machine that has not started yet (created this frame) gets the event once it
  // has entered its start state: machines of one scene start in no particular order.
  if (!initialised_) {
    queue_.push_back({false, event, 0});
    return;
  }
  post({false, event, 0});
}

void StateMachine::sendEvent(const FsmEventTarget& target, const std::string& event) {
  if (event.empty()) return;
  switch (target.kind) {
    case FsmEventTarget::Kind::Self: sendEvent(event); return;
    case FsmEventTarget::Kind::Object: {
      SceneObject* o = resolveObject(target.object);
      if (!o) return;
      const std::string wanted = target.machineName.value();
      // Collected first: delivering may add or remove machines.
      std::vector<Ref<StateMachineComponent>> receivers;
      for (auto* c : o->getComponents<StateMachineComponent>())
        if (wanted.empty() || c->machineName() == wanted) receivers.emplace_back(c);
      for (auto& r : receivers)
        if (r) r->machine().sendEvent(event);
      return;
    }
    case FsmEventTarget::Kind::Broadcast: {
      // A copy, since the live list changes when a delivered event creates or destroys machine
      // components; the test of r skips those destroyed meanwhile.
      const auto receivers = StateMachineComponent::all();
      for (auto& r : receivers)
        if (r) r->machine().sendEvent(event);
      return;
    }
  }
}

bool StateMachine::switchState(const std::string& state) {
  if (!running()) {
    log::warning(describe() + ": cannot switch to state \"" + state + "\": the machine is not running");
    return false;
  }
  if (!findState(state)) {
    log::error(describe() + ": cannot switch to unknown state \"" + state + "\"");
    return false;
  }
  post({true, state, 0});
  return true;
}

void StateMachine::logWarning(const std::string& message) {
  log_.push_back(message);
  if (log_.size() > 100) log_.pop_front();
  log::warning(describe() + ": " + message);
}

void StateMachine::post(Pending p) {
  queue_.push_back(std::move(p));
  if (busy_ == 0) pump();
}

void StateMachine::pump() {
  Busy busy(busy_);
  while (!queue_.empty() && running()) {
    Pending p = std::move(queue_.front());
    queue_.pop_front();
    handleEvent(p);
  }
}

void StateMachine::handleEvent(const Pending& p) {
  if (p.isSwitch) {
    changeState(findState(p.name));
    return;
  }
  // FINISHED carries the visit that produced it. If visit 4 queued it and an earlier entry already
  // led to visit 5, it is dropped; other events carry 0 and go to whichever state is active.
  // Entered states count from 1, so 0 is free for this.
  if (!active_ || (p.visit != 0 && p.visit != visit_)) return;
  const FsmEvent event{p.name};
  for (auto& a : active_->actions_)
    if (a->onEvent(event)) return;
  const FsmTransition* t = active_->transitionFor(p.name);
  if (!t)
    for (auto& g : globalTransitions_)
      if (g.event == p.name) t = &g;
  if (t) changeState(t->to);
}

void StateMachine::changeState(FsmState* to) {
  // The count is checked before any onExit runs, so a machine stopped here is still in its old
  // state, the one the error names.
  if (!to || !countStateChange()) return;
  if (active_)
    for (auto& a : active_->actions_) a->onExit();
  enterState(to);
}

void StateMachine::enterState(FsmState* state) {
  active_ = state;
  ++visit_;
  finishedSent_ = false;
  // Each action gets its onEnter even if an earlier one sent an event, since that event waits in
  // the queue. The flag is cleared just before, so an action may call finish() inside onEnter.
  for (auto& a : state->actions_) {
    a->finished_ = false;
    a->onEnter();
  }
  checkFinished();
}

void StateMachine::checkFinished() {
  if (!active_ || finishedSent_) return;
  for (auto& a : active_->actions_)
    if (!a->finished_) return;
  finishedSent_ = true;
  // Behind whatever the actions sent while entering; dropped if one of those left the state.
  queue_.push_back({false, kFsmFinished, visit_});
}

bool StateMachine::countStateChange() {
  long frame = Time::frameCount();
  if (frame != guardFrame_) {
    guardFrame_ = frame;
    changesThisFrame_ = 0;
  }
  // Change 1000 in a frame passes and change 1001 stops the machine. This ends loops such as two
  // states without actions whose FINISHED transitions lead to each other.
  if (++changesThisFrame_ <= kMaxStateChangesPerFrame) return true;
  stopWithError("state machine " + describe() + " changed state more than " +
                std::to_string(kMaxStateChangesPerFrame) + " times in one frame (in state \"" + activeStateName() +
                "\"); stopped");
  return false;
}

void StateMachine::stopWithError(const std::string& message) {
  stopped_ = true;
  queue_.clear();
  log::error(message);
}

}  // namespace engine
