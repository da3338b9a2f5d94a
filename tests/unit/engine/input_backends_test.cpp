// The input backends end to end: the platform's events (real SDL events, or the scripted
// backend's queue) go through the frame loop's input hook into the input state, on a touch
// device (real fingers, or the left mouse button as finger 0) and on a plain mouse.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_setup.h"
#include "engine/platform/screen.h"
#include "engine/runtime/frame_loop.h"
#include "engine/testing/engine_reset.h"

using namespace engine;

namespace {

enum class Act { Down, Move, Up };
enum class Sends { Fingers, Mouse };

struct Row {
  const char* name;
  const char* backend;
  bool plainMouse;
  Sends sends;
  bool touches;  // whether the input state shows touches
};

const Row kRows[] = {
    {"ScriptedFinger", "scripted", false, Sends::Fingers, true},
    {"ScriptedMouse", "scripted", true, Sends::Mouse, false},
    {"SdlFinger", "sdl", false, Sends::Fingers, true},
    {"SdlMouseAsFinger", "sdl", false, Sends::Mouse, true},
    {"SdlPlainMouse", "sdl", true, Sends::Mouse, false},
    {"SdlFingerOnAPlainMouseDevice", "sdl", true, Sends::Fingers, true},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class Backends : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    resetEngineForTests();
    if (sdl()) {
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      window = SDL_CreateWindow("input", 0, 0, Screen::width(), Screen::height(), SDL_WINDOW_HIDDEN);
      ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    InputOptions options;
    options.plainMouse = GetParam().plainMouse;
    ASSERT_TRUE(installInput(GetParam().backend, options));
    if (sdl()) SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    resetEngineForTests();
    if (window) SDL_DestroyWindow(window);
    if (sdl()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool sdl() const { return std::string(GetParam().backend) == "sdl"; }

  // Sends the pointer's event at a screen point (pixels, origin bottom left) as the platform would.
  void send(Act act, Vec2 at) {
    if (sdl()) return pushSdl(act, at);
    using K = InputEvent::Kind;
    if (GetParam().sends == Sends::Fingers) {
      K kind = act == Act::Down ? K::TouchDown : act == Act::Move ? K::TouchMove : K::TouchUp;
      Input::queueEvent({kind, 0, at, {}, KeyCode::None});
    } else {
      K kind = act == Act::Down ? K::MouseDown : act == Act::Move ? K::MouseMove : K::MouseUp;
      Input::queueEvent({kind, 0, at, {}, KeyCode::None});
    }
  }
  void pushSdl(Act act, Vec2 at) {
    const float windowX = at.x, windowY = static_cast<float>(Screen::height()) - at.y;
    SDL_Event e{};
    if (GetParam().sends == Sends::Fingers) {
      e.type = act == Act::Down ? SDL_FINGERDOWN : act == Act::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
      e.tfinger.touchId = 1;
      e.tfinger.fingerId = 7;
      e.tfinger.windowID = SDL_GetWindowID(window);
      e.tfinger.x = windowX / static_cast<float>(Screen::width());
      e.tfinger.y = windowY / static_cast<float>(Screen::height());
    } else if (act == Act::Move) {
      e.type = SDL_MOUSEMOTION;
      e.motion.x = static_cast<int>(windowX);
      e.motion.y = static_cast<int>(windowY);
    } else {
      e.type = act == Act::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(windowX);
      e.button.y = static_cast<int>(windowY);
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  // What the game reads after a frame: "[began@x,y ]left <down|held|up|free> pointer@x,y".
  static std::string frame() {
    FrameLoop::get().runFrame(1.0f / 60);
    static const char* phases[] = {"began", "moved", "stationary", "ended", "cancelled"};
    auto point = [](Vec2 p) { return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)); };
    std::string s;
    for (const Touch& t : Input::touches()) s += std::string(phases[static_cast<int>(t.phase)]) + "@" + point(t.position) + " ";
    const char* left = Input::getMouseButtonDown(0) ? "down"
                       : Input::getMouseButtonUp(0) ? "up"
                       : Input::getMouseButton(0)   ? "held"
                                                    : "free";
    return s + "left " + left + " pointer@" + point(Input::mousePosition());
  }

  SDL_Window* window = nullptr;
};

// At a low frame rate the press and the first move arrive before one frame: the press is still
// seen where it happened, the move a frame later. A touch drives the left button and the pointer.
TEST_P(Backends, APressIsSeenWhereItHappenedAndDrivesTheLeftButtonAndThePointer) {
  const Vec2 kPress{100, 200}, kMoved{300, 260};
  std::vector<std::string> seen;
  send(Act::Down, kPress);
  send(Act::Move, kMoved);
  seen.push_back(frame());
  seen.push_back(frame());
  send(Act::Up, kMoved);
  seen.push_back(frame());
  seen.push_back(frame());

  const bool t = GetParam().touches;
  const std::vector<std::string> expected = {
      std::string(t ? "began@100,200 " : "") + "left down pointer@100,200",
      std::string(t ? "moved@300,260 " : "") + "left held pointer@300,260",
      std::string(t ? "ended@300,260 " : "") + "left up pointer@300,260",
      "left free pointer@300,260",
  };
  EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Backends, ::testing::ValuesIn(kRows), [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
