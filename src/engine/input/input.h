#pragma once
// The input state the game reads each frame: touches, the mouse, keys, the navigation axes and
// buttons, and the application's focus. Backends (SDL events, scripted input) do not write the
// state directly: they queue InputEvents, and beginFrame() applies them at the start of the
// frame. A pointer that both goes down and up within one frame keeps its release for the next
// frame, and a move that follows a press (or a release) waits for the next frame too, so every
// press is seen for at least one frame, where it happened, as a phone reports it. As on a phone,
// the first finger down drives mouse button 0 and the pointer position until it lifts. A press
// outside the screen (in the letterbox bars) is not the game's and is dropped. Main thread.
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class TouchType { Direct, Indirect };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen pixels, origin bottom left
  Vec2 deltaPosition;  // since the previous frame
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
  TouchType type = TouchType::Direct;
};

// The keys the engine knows. The Android back key arrives as Escape, as the game expects.
enum class KeyCode {
  None,
  Escape,
  Return,
  Space,
  Tab,
  Backspace,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  A, D, S, W,
  Count
};

// One platform event, in screen pixels (origin bottom left).
struct InputEvent {
  enum class Kind {
    TouchDown, TouchMove, TouchUp, TouchCancel,
    MouseMove, MouseDown, MouseUp, MouseScroll,
    KeyDown, KeyUp,
    FocusGained, FocusLost,
  };
  Kind kind = Kind::MouseMove;
  int id = 0;       // finger id, or mouse button (0 left, 1 right, 2 middle)
  Vec2 position;    // touches and mouse
  Vec2 scroll;      // MouseScroll
  KeyCode key = KeyCode::None;
};

class Input {
 public:
  // --- Touches -------------------------------------------------------------------------------
  static int touchCount() { return static_cast<int>(visibleTouches_.size()); }
  // The touch at an index of this frame (0 .. touchCount()-1).
  static const Touch& getTouch(int index) { return visibleTouches_.at(static_cast<std::size_t>(index)); }
  static const std::vector<Touch>& touches() { return visibleTouches_; }
  // With multi-touch off only the first touch is reported (the game switches it off).
  static bool multiTouchEnabled() { return multiTouch_; }
  static void setMultiTouchEnabled(bool on) { multiTouch_ = on; }
  static bool touchSupported() { return touchSupported_; }
  static bool mousePresent() { return mousePresent_; }
  // Set by the backend: a phone-like device (touch) or a plain mouse.
  static void setDeviceCapabilities(bool touchSupported, bool mousePresent);

  // --- Mouse -----------------------------------------------------------------------------------
  // The pointer position: the mouse's, or the first finger's while it is down.
  static Vec2 mousePosition() { return mousePosition_; }
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static Vec2 mouseScrollDelta() { return scroll_; }

  // --- Keys, axes and buttons ------------------------------------------------------------------
  static bool getKey(KeyCode key);
  static bool getKeyDown(KeyCode key);
  static bool getKeyUp(KeyCode key);
  // The back key (Escape, and the Android back key) went down this frame.
  static bool backKeyDown() { return getKeyDown(KeyCode::Escape); }
  // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W): -1, 0 or 1.
  // Unknown names read 0 (logged once).
  static float getAxisRaw(const std::string& axis);
  static float getAxis(const std::string& axis) { return getAxisRaw(axis); }
  // "Submit" (Return, Space), "Cancel" (Escape), and the axes as buttons.
  static bool getButton(const std::string& button);
  static bool getButtonDown(const std::string& button);
  static bool getButtonUp(const std::string& button);

  // --- Focus -----------------------------------------------------------------------------------
  static bool applicationFocused() { return focused_; }

  // --- Backends --------------------------------------------------------------------------------
  static void queueEvent(const InputEvent& event) { queue_.push_back(event); }
  // Advances the state by one frame: ended touches go, held ones turn stationary, the
  // down/up flags clear, then the queued events are applied (see the note at the top).
  static void beginFrame(float deltaTime);
  // Forgets every touch, button, key and queued event and the pointer position (tests, scene
  // restarts).
  static void reset();
  // reset(), and the device back to a fresh process's: touch and a mouse, multi-touch on
  // (tests).
  static void resetDevice();
  static bool hasQueuedEvents() { return !queue_.empty(); }

 private:
  static constexpr int kButtons = 3;
  static constexpr int kKeys = static_cast<int>(KeyCode::Count);
  // Applies one event; false when it must wait for the next frame.
  static bool apply(const InputEvent& e, std::vector<int>& changedFingers, int& changedButtons);
  // Presses or releases a button at a position; false when it already changed this frame.
  static bool setButton(int button, bool down, Vec2 position, int& changedButtons);
  static void refreshVisibleTouches();

  static inline std::vector<Touch> touches_;         // every finger down or lifted this frame
  static inline std::vector<Touch> visibleTouches_;  // what the game sees (multi-touch rule)
  static inline std::deque<InputEvent> queue_;
  static inline std::optional<int> primaryFinger_;  // the finger driving button 0 and the position
  static inline bool multiTouch_ = true, touchSupported_ = true, mousePresent_ = true, focused_ = true;
  static inline Vec2 mousePosition_, scroll_;
  static inline std::array<bool, kButtons> held_{}, down_{}, up_{};
  static inline std::array<bool, kKeys> keyHeld_{}, keyDown_{}, keyUp_{};
};

}  // namespace engine
