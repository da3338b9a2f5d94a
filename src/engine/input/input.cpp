/*
 * Turns queued device events into input state that holds for a frame. beginFrame() clears what
 * lasts one frame, then feeds the queue to apply() until an event must wait for the next frame;
 * this keeps the press and release of one key or button in different frames. The getters read the
 * resulting arrays. Focus and pause changes are collected on the way and delivered last, when
 * touches, buttons and keys are up to date.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"

namespace engine {

namespace {

bool validButton(int b) { return b >= 0 && b < 3; }
std::size_t keyIndex(KeyCode k) { return static_cast<std::size_t>(k); }

struct AxisKeys {
  KeyCode negative[2];
  KeyCode positive[2];
};

const AxisKeys* axisKeys(const std::string& axis) {
  static const AxisKeys horizontal{{KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}};
  static const AxisKeys vertical{{KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}};
  if (axis == "Horizontal") return &horizontal;
  if (axis == "Vertical") return &vertical;
  return nullptr;
}

// The keys of a button; empty for unknown names.
std::vector<KeyCode> buttonKeys(const std::string& button) {
  if (button == "Submit") return {KeyCode::Return, KeyCode::Space};
  if (button == "Cancel") return {KeyCode::Escape};
  // An axis name also works as a button made of its four keys, so getButton("Vertical") is true
  // while S or the up arrow is held.
  if (const AxisKeys* a = axisKeys(button))
    return {a->negative[0], a->negative[1], a->positive[0], a->positive[1]};
  return {};
}

void warnUnknown(const std::string& what, const std::string& name) {
  log::warningOnce("input " + what + " " + name, "Input: unknown " + what + " \"" + name + "\"");
}

}  // namespace

void Input::setDeviceCapabilities(bool touchSupported, bool mousePresent) {
  touchSupported_ = touchSupported;
  mousePresent_ = mousePresent;
}

bool Input::getMouseButton(int b) { return validButton(b) && held_[static_cast<std::size_t>(b)]; }
bool Input::getMouseButtonDown(int b) { return validButton(b) && down_[static_cast<std::size_t>(b)]; }
bool Input::getMouseButtonUp(int b) { return validButton(b) && up_[static_cast<std::size_t>(b)]; }
bool Input::getKey(KeyCode k) { return keyHeld_[keyIndex(k)]; }
bool Input::getKeyDown(KeyCode k) { return keyDown_[keyIndex(k)]; }
bool Input::getKeyUp(KeyCode k) { return keyUp_[keyIndex(k)]; }

float Input::getAxisRaw(const std::string& axis) {
  const AxisKeys* a = axisKeys(axis);
  if (!a) {
    warnUnknown("axis", axis);
    return 0;
  }
  // Each direction counts once however many of its keys are held: A with LeftArrow gives -1, and A
  // with D gives -1 + 1 = 0.
  float v = 0;
  if (getKey(a->negative[0]) || getKey(a->negative[1])) v -= 1;
  if (getKey(a->positive[0]) || getKey(a->positive[1])) v += 1;
  return v;
}

bool Input::getButton(const std::string& button) {
  auto keys = buttonKeys(button);
  if (keys.empty()) warnUnknown("button", button);
  return std::any_of(keys.begin(), keys.end(), getKey);
}

bool Input::getButtonDown(const std::string& button) {
  auto keys = buttonKeys(button);
  if (keys.empty()) warnUnknown("button", button);
  return std::any_of(keys.begin(), keys.end(), getKeyDown);
}

bool Input::getButtonUp(const std::string& button) {
  auto keys = buttonKeys(button);
  if (keys.empty()) warnUnknown("button", button);
  return std::any_of(keys.begin(), keys.end(), getKeyUp);
}

// Pause listeners, the device flags and multiTouch_ survive this; resetDevice() sets the flags
// back as well.
void Input::reset() {
  touches_.clear();
  visibleTouches_.clear();
  queue_.clear();
  held_ = down_ = up_ = {};
  keyHeld_ = keyDown_ = keyUp_ = {};
  scroll_ = mousePosition_ = {};
  primaryFinger_.reset();
  applicationChanges_.clear();
  focused_ = true;
  paused_ = false;
}

int Input::addPauseListener(std::function<void(bool)> listener) {
  pauseListeners_.push_back({nextPauseListener_, std::move(listener)});
  return nextPauseListener_++;
}

void Input::removePauseListener(int id) {
  std::erase_if(pauseListeners_, [id](const PauseListener& l) { return l.id == id; });
}

void Input::changeFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  applicationChanges_.push_back({false, focused});
}

void Input::changePause(bool paused) {
  if (paused_ == paused) return;
  // Focus goes first in both directions: a pause queues focus off, then pause on; a resume queues
  // focus on, then pause off. If FocusLost came before the pause, changeFocus() sees no difference
  // and adds nothing.
  changeFocus(!paused);
  paused_ = paused;
  applicationChanges_.push_back({true, paused});
}

void Input::deliverApplicationChanges() {
  // Taken first: a callback may queue events or reset the input.
  auto changes = std::move(applicationChanges_);
  applicationChanges_.clear();
  for (const ApplicationChange& c : changes) {
    if (!c.pause) {
      World::get().sendApplicationFocus(c.on);
      continue;
    }
    World::get().sendApplicationPause(c.on);
    // A copy, so a listener may add or remove listeners while being called; one removed during the
    // round is still called for this change.
    auto listeners = pauseListeners_;
    for (const PauseListener& l : listeners) l.listener(c.on);
  }
}

void Input::resetDevice() {
  reset();
  multiTouch_ = touchSupported_ = mousePresent_ = true;
}

// Returns false when this button already changed in this frame and the new change must wait. A
// button already in the wanted state counts as done and leaves the mouse position alone. The
// button must be 0 to 2, for the array index and for the bit (button 2 gives 4).
bool Input::setButton(int button, bool down, Vec2 position, int& changedButtons) {
  auto b = static_cast<std::size_t>(button);
  int bit = 1 << button;
  if (held_[b] == down) return true;
  if (changedButtons & bit) return false;
  mousePosition_ = position;
  held_[b] = down;
  (down ? down_ : up_)[b] = true;
  changedButtons |= bit;
  return true;
}

// Returns true when the event is used up, even if ignored, and false when it must stay at the head
// of the queue. Each false comes before anything is changed, so the event can be tried again in
// full next frame.
bool Input::apply(const InputEvent& e, std::vector<int>& changedFingers, int& changedButtons) {
  using K = InputEvent::Kind;
  auto finger = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
  bool fingerChanged = std::find(changedFingers.begin(), changedFingers.end(), e.id) != changedFingers.end();
  bool primary = primaryFinger_ == e.id;
  switch (e.kind) {
    case K::TouchDown: {
      if (!Screen::contains(e.position)) return true;
      // A finger id whose touch ended this frame starts again next frame.
      if (finger != touches_.end()) return false;
      // The first finger down drives the primary button, as a phone's first touch does.
      if (!primaryFinger_) {
        // Button 0 may have changed already: when the primary finger lifts and another lands in
        // the same frame, the release shows now and the new touch waits.
        if (!setButton(0, true, e.position, changedButtons)) return false;
        primaryFinger_ = e.id;
      }
      Touch t;
      t.fingerId = e.id;
      t.position = e.position;
      t.phase = TouchPhase::Began;
      touches_.push_back(t);
      changedFingers.push_back(e.id);
      return true;
    }
    case K::TouchMove:
      if (finger == touches_.end()) return true;  // a move of a finger we never saw
      if (finger->phase == TouchPhase::Ended || finger->phase == TouchPhase::Canceled) return true;
      if (fingerChanged) return false;  // it went down this frame: the press keeps its own position
      // Adds up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10, while
      // position keeps the last point.
      finger->deltaPosition += e.position - finger->position;
      finger->position = e.position;
      finger->phase = TouchPhase::Moved;
      if (primary) mousePosition_ = e.position;
      return true;
    case K::TouchUp:
    case K::TouchCancel:
      if (finger == touches_.end()) return true;
      if (fingerChanged) return false;  // it went down this frame: show the press first
      if (primary) {
        if (!setButton(0, false, e.position, changedButtons)) return false;
        // Fingers still down do not take over the button; the next new touch becomes primary.
        primaryFinger_.reset();
      }
      finger->deltaPosition += e.position - finger->position;
      finger->position = e.position;
      finger->phase = e.kind == K::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      changedFingers.push_back(e.id);
      return true;
    case K::MouseMove:
      // After a press or release the move waits, so the button's frame sees its own position.
      if (changedButtons) return false;
      mousePosition_ = e.position;
      return true;
    case K::MouseDown:
    case K::MouseUp:
      // Only presses are dropped outside the screen. A release there must count, or a button
      // dragged off the edge would stay held.
      if (e.kind == K::MouseDown && !Screen::contains(e.position)) return true;
      return !validButton(e.id) || setButton(e.id, e.kind == K::MouseDown, e.position, changedButtons);
    case K::MouseScroll:
      scroll_ += e.scroll;
      return true;
    case K::KeyDown:
    case K::KeyUp: {
      auto k = keyIndex(e.key);
      bool down = e.kind == K::KeyDown;
      if (keyHeld_[k] == down) return true;  // key repeat
      // When a quick tap has both events queued, the press shows in this frame and the release
      // waits for the next.
      if (keyDown_[k] || keyUp_[k]) return false;
      keyHeld_[k] = down;
      (down ? keyDown_ : keyUp_)[k] = true;
      return true;
    }
    case K::FocusGained:
    case K::FocusLost:
      changeFocus(e.kind == K::FocusGained);
      return true;
    case K::Pause:
    case K::Resume:
      changePause(e.kind == K::Pause);
      return true;
  }
  return true;
}

void Input::beginFrame(float deltaTime) {
  // An ended touch stays listed for the frame that shows its end and goes here. This must come
  // before the loop below, which overwrites the phase that marks it.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    t.deltaTime = deltaTime;
  }
  down_ = up_ = {};
  keyDown_ = keyUp_ = {};
  scroll_ = {};

  // Apply events in order until one must wait; the rest wait with it, so order is kept.
  std::vector<int> changedFingers;
  int changedButtons = 0;
  while (!queue_.empty()) {
    if (!apply(queue_.front(), changedFingers, changedButtons)) break;
    queue_.pop_front();
  }
  refreshVisibleTouches();
  deliverApplicationChanges();
}

void Input::refreshVisibleTouches() {
  visibleTouches_ = touches_;
  // Hidden touches are still tracked in touches_, so with multiTouch_ off the next oldest appears
  // once the first is erased.
  if (!multiTouch_ && visibleTouches_.size() > 1) visibleTouches_.resize(1);
}

}  // namespace engine
