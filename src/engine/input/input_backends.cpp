// The input backends: SDL events and scripted input. Window coordinates become screen pixels
// through Screen (the letterbox). Fingers of a touch screen arrive in normalised window
// coordinates and are scaled to the window first. A change of the window's size is passed on at
// once (Screen::windowResized), before the events behind it are mapped.
#include <SDL.h>

#include <optional>

#include "engine/input/input.h"
#include "engine/input/input_backend.h"
#include "engine/platform/screen.h"
#include "engine/runtime/frame_loop.h"

namespace engine {

namespace {

KeyCode keyFor(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_a: return KeyCode::A;
    case SDLK_d: return KeyCode::D;
    case SDLK_s: return KeyCode::S;
    case SDLK_w: return KeyCode::W;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F5: return KeyCode::F5;
    default: return KeyCode::None;
  }
}

// The application's state changes that a window event means. A window minimised or hidden is
// paused as a phone app in the background is; restored or shown again, it resumes (repeats of
// the same state change nothing).
std::optional<InputEvent::Kind> applicationEventFor(Uint8 windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent::Kind::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent::Kind::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return InputEvent::Kind::Pause;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: return InputEvent::Kind::Resume;
    default: return std::nullopt;
  }
}

int buttonFor(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

class SdlInputBackend : public InputBackend {
 public:
  explicit SdlInputBackend(const InputOptions& o) : emulateTouch_(!o.plainMouse) {
    Input::setDeviceCapabilities(emulateTouch_, true);
  }
  const char* name() const override { return "sdl"; }

  void poll() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
  }

 private:
  void handle(const SDL_Event& e) {
    InputEvent out;
    switch (e.type) {
      case SDL_QUIT: FrameLoop::get().requestQuit(); return;
      case SDL_APP_WILLENTERBACKGROUND: out.kind = InputEvent::Kind::Pause; break;
      case SDL_APP_DIDENTERFOREGROUND: out.kind = InputEvent::Kind::Resume; break;
      case SDL_WINDOWEVENT: {
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          Screen::windowResized();
          return;
        }
        auto kind = applicationEventFor(e.window.event);
        if (!kind) return;
        out.kind = *kind;
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // real fingers come as finger events
        out.position = Screen::fromWindow({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        // The emulated finger drives the pointer while it is down, as fingers do.
        out.kind = emulateTouch_ && leftHeld_ ? InputEvent::Kind::TouchMove : InputEvent::Kind::MouseMove;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        out.id = buttonFor(e.button.button);
        if (out.id < 0) return;
        out.position = Screen::fromWindow({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        if (emulateTouch_ && out.id == 0) {
          leftHeld_ = down;
          out.kind = down ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchUp;
        } else {
          out.kind = down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
        }
        break;
      }
      case SDL_MOUSEWHEEL:
        out.kind = InputEvent::Kind::MouseScroll;
        out.scroll = {e.wheel.preciseX, e.wheel.preciseY};
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        out.kind = e.type == SDL_FINGERDOWN   ? InputEvent::Kind::TouchDown
                   : e.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                            : InputEvent::Kind::TouchMove;
        // Finger ids are large numbers; the game expects small ones, so keep a table. Id 0 is
        // the emulating mouse, fingers start at 1.
        out.id = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERUP);
        int w = 0, h = 0;
        if (SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(win, &w, &h);
        out.position = Screen::fromWindow({e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat) return;
        out.key = keyFor(e.key.keysym.sym);
        if (out.key == KeyCode::None) return;
        out.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        break;
      default: return;
    }
    Input::queueEvent(out);
  }

  int fingerSlot(SDL_FingerID id, bool release) {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
      if (fingers_[i] == id) {
        if (release) fingers_[i] = -1;
        return static_cast<int>(i) + 1;
      }
    for (std::size_t i = 0; i < fingers_.size(); ++i)
      if (fingers_[i] == -1) {
        fingers_[i] = release ? -1 : id;
        return static_cast<int>(i) + 1;
      }
    fingers_.push_back(release ? -1 : id);
    return static_cast<int>(fingers_.size());
  }

  bool emulateTouch_;
  bool leftHeld_ = false;
  std::vector<SDL_FingerID> fingers_;
};

class ScriptedInputBackend : public InputBackend {
 public:
  explicit ScriptedInputBackend(const InputOptions& o) { Input::setDeviceCapabilities(!o.plainMouse, true); }
  const char* name() const override { return "scripted"; }
  void poll() override {}
};

}  // namespace

std::unique_ptr<InputBackend> createSdlInputBackend(const InputOptions& options) {
  return std::make_unique<SdlInputBackend>(options);
}

std::unique_ptr<InputBackend> createScriptedInputBackend(const InputOptions& options) {
  return std::make_unique<ScriptedInputBackend>(options);
}

}  // namespace engine
