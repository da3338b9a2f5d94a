#pragma once
// The input state the game reads each frame: touches, the mouse, keys, the navigation axes and
// buttons, and the application's focus and pause. Backends (SDL events, scripted input) do not
// write the state directly: they queue InputEvents, and beginFrame() applies them at the start
// of the frame. A pointer that both goes down and up within one frame keeps its release for the
// next frame, and a move that follows a press (or a release) waits for the next frame too, so
// every press is seen for at least one frame, where it happened, as a phone reports it. As on a
// phone, the first finger down drives mouse button 0 and the pointer position until it lifts. A
// press outside the screen (in the letterbox bars) is not the game's and is dropped. Main thread.
#include <array>
#include <deque>
#include <functional>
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
  F1, F5,  // the authors' keys: the debug overlay and hot reload
  Count
};

// One platform event, in screen pixels (origin bottom left).
struct InputEvent {
  enum class Kind {
    TouchDown, TouchMove, TouchUp, TouchCancel,
    MouseMove, MouseDown, MouseUp, MouseScroll,
    KeyDown, KeyUp,
    FocusGained, FocusLost,
    Pause, Resume,  // minimised, hidden or sent to the background; and back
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

  // --- Focus and pause -------------------------------------------------------------------------
  // Focused: the window has the keyboard (on a phone: the app is in front). Paused: minimised,
  // hidden or in the background. Each change reaches every behaviour (onApplicationFocus,
  // onApplicationPause) and then the pause listeners, at the end of beginFrame in the order the
  // events came. Pausing loses the focus and resuming regains it, whatever order the platform
  // reports them in: focus(false) comes before pause(true), and focus(true) before pause(false).
  static bool applicationFocused() { return focused_; }
  static bool applicationPaused() { return paused_; }
  // Layers that follow the pause (the mixer); returns an id for removePauseListener.
  static int addPauseListener(std::function<void(bool paused)> listener);
  static void removePauseListener(int id);

  // --- Backends --------------------------------------------------------------------------------
  static void queueEvent(const InputEvent& event) { queue_.push_back(event); }
  // Advances the state by one frame: ended touches go, held ones turn stationary, the
  // down/up flags clear, then the queued events are applied (see the note at the top).
  static void beginFrame(float deltaTime);
  // Forgets every touch, button, key and queued event and the pointer position, and is focused
  // and not paused again without telling anyone (tests, scene restarts).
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
  static void changeFocus(bool focused);
  static void changePause(bool paused);
  static void deliverApplicationChanges();

  struct ApplicationChange {
    bool pause;  // a change of the pause, else of the focus
    bool on;
  };
  struct PauseListener {
    int id;
    std::function<void(bool)> listener;
  };

  static inline std::vector<Touch> touches_;         // every finger down or lifted this frame
  static inline std::vector<Touch> visibleTouches_;  // what the game sees (multi-touch rule)
  static inline std::deque<InputEvent> queue_;
  static inline std::optional<int> primaryFinger_;  // the finger driving button 0 and the position
  static inline std::vector<ApplicationChange> applicationChanges_;  // applied, not yet delivered
  static inline std::vector<PauseListener> pauseListeners_;
  static inline int nextPauseListener_ = 1;
  static inline bool multiTouch_ = true, touchSupported_ = true, mousePresent_ = true, focused_ = true;
  static inline bool paused_ = false;
  static inline Vec2 mousePosition_, scroll_;
  static inline std::array<bool, kButtons> held_{}, down_{}, up_{};
  static inline std::array<bool, kKeys> keyHeld_{}, keyDown_{}, keyUp_{};
};

}  // namespace engine
