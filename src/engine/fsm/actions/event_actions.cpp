// Actions that send events: at once or after a delay, after waiting, on the next frame; and a
// log line for authors.
#include "engine/fsm/actions/generic_actions.h"
#include "engine/fsm/state_machine.h"
#include "engine/object/registry.h"
#include "engine/platform/log.h"
#include "engine/runtime/time.h"

namespace engine {

namespace {

// Sends `event` to `target`; with a delay, that many seconds after entering (not sent if the
// state is left first).
class SendEvent : public FsmStateAction {
 public:
  FsmEventTarget target;
  FsmEvent event;
  FsmFloat delay{0.0f};

  static void reflect(ClassBuilder<SendEvent>& b) {
    b.field("target", &SendEvent::target).field("event", &SendEvent::event).field("delay", &SendEvent::delay);
  }

  void onEnter() override {
    remaining_ = delay.value();
    if (remaining_ <= 0) fire();
  }
  void onUpdate() override {
    remaining_ -= Time::deltaTime();
    if (remaining_ <= 1e-6f) fire();
  }

 private:
  void fire() {
    finish();
    sendEvent(target, event);
  }
  float remaining_ = 0;
};

// Finishes after `time` seconds (game time, or real time with realTime) and sends itself
// `finishEvent` then.
class Wait : public FsmStateAction {
 public:
  FsmFloat time{1.0f};
  FsmEvent finishEvent;
  bool realTime = false;

  static void reflect(ClassBuilder<Wait>& b) {
    b.field("time", &Wait::time).field("finishEvent", &Wait::finishEvent).field("realTime", &Wait::realTime);
  }

  void onEnter() override {
    elapsed_ = 0;
    if (time.value() <= 0) done();
  }
  void onUpdate() override {
    elapsed_ += realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (elapsed_ >= time.value() - 1e-6f) done();
  }

 private:
  void done() {
    finish();
    sendEvent(finishEvent);
  }
  float elapsed_ = 0;
};

// Sends itself `event` in the frame after the state was entered.
class NextFrameEvent : public FsmStateAction {
 public:
  FsmEvent event;

  static void reflect(ClassBuilder<NextFrameEvent>& b) { b.field("event", &NextFrameEvent::event); }

  void onEnter() override { enteredFrame_ = Time::frameCount(); }
  void onUpdate() override {
    // A state entered earlier in this frame (by another behaviour's event) waits one more.
    if (Time::frameCount() == enteredFrame_) return;
    finish();
    sendEvent(event);
  }

 private:
  long enteredFrame_ = 0;
};

// Writes `text` to the engine log, naming the machine and state.
class Log : public FsmStateAction {
 public:
  FsmString text;
  bool warning = false;

  static void reflect(ClassBuilder<Log>& b) { b.field("text", &Log::text).field("warning", &Log::warning); }

  void onEnter() override {
    std::string line = machine()->describe() + " [" + state()->name() + "]: " + text.value();
    if (warning) log::warning(line);
    else log::info(line);
    finish();
  }
};

}  // namespace

void registerEventActions() {
  registerClass<SendEvent>("SendEvent", "FsmStateAction");
  registerClass<Wait>("Wait", "FsmStateAction");
  registerClass<NextFrameEvent>("NextFrameEvent", "FsmStateAction");
  registerClass<Log>("Log", "FsmStateAction");
}

}  // namespace engine
