#pragma once
// The two ways a player points, as tests drive them through the scripted input backend: a finger
// on a touch device (the desktop's default) or the plain mouse of --mouse. Tests parameterised
// over Pointer run once each way.
#include <ostream>

#include "engine/input/input.h"

namespace testsupport {

enum class Pointer { Touch, Mouse };

inline const char* pointerName(Pointer p) { return p == Pointer::Touch ? "Touch" : "Mouse"; }
inline std::ostream& operator<<(std::ostream& os, Pointer p) { return os << pointerName(p); }

// Queues finger 0 going down, moving or coming up at a screen point (`touchKind` is a touch
// kind); for the mouse, the pointer moves there first and the left button goes down or up there.
inline void queuePointerEvent(Pointer p, engine::InputEvent::Kind touchKind, engine::Vec2 at) {
  using K = engine::InputEvent::Kind;
  if (p == Pointer::Touch) {
    engine::Input::queueEvent({touchKind, 0, at, {}, engine::KeyCode::None});
    return;
  }
  engine::Input::queueEvent({K::MouseMove, 0, at, {}, engine::KeyCode::None});
  if (touchKind != K::TouchMove)
    engine::Input::queueEvent({touchKind == K::TouchDown ? K::MouseDown : K::MouseUp, 0, at, {}, engine::KeyCode::None});
}

}  // namespace testsupport
