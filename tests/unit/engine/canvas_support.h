#pragma once
// A headless engine for canvas tests: null renderer (640 x 1136 screen), scripted input, the
// pointer event system and the canvas layer; helpers that build UI objects and move finger 0.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_setup.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_layout.h"
#include "engine/input/input.h"
#include "engine/input/input_setup.h"
#include "engine/object/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/pointer/default_input_module.h"
#include "engine/pointer/event_system.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/render/render_setup.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "engine/testing/engine_reset.h"

namespace engine::testing {

class CanvasFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngineForTests();
    Resources::setRoot(std::string(OT_TEST_ASSETS) + "/Resources");
    auto settings = ProjectSettings::load();
    ASSERT_TRUE(settings) << settings.error();
    ProjectSettings::setCurrent(settings.value());
    ASSERT_TRUE(installRenderer({"null"}));
    ASSERT_TRUE(installInput("scripted"));
    Physics2D::install();
    ASSERT_TRUE(installCanvas());
    SceneObject* es = World::get().createObject("EventSystem");
    es->addComponent<EventSystem>();
    es->addComponent<DefaultInputModule>();
    frames(1);  // the event system starts and picks its input module
  }
  void TearDown() override { resetEngineForTests(); }

  static void frames(int n = 1) {
    for (int i = 0; i < n; ++i) FrameLoop::get().runFrame(1.0f / 60);
  }
  // An overlay canvas filling the screen (canvas units are screen pixels).
  Canvas* makeCanvas(const std::string& name = "Canvas") {
    SceneObject* o = World::get().createObject(name, nullptr, true);
    auto* canvas = o->addComponent<Canvas>();
    o->addComponent<GraphicRaycaster>();
    canvas->updateLayout();
    return canvas;
  }
  // A UI object with an image, anchored at the parent's centre by default.
  static SceneObject* makeImage(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size) {
    SceneObject* o = World::get().createObject(name, parent, true);
    o->rect()->setAnchoredPosition(position);
    o->rect()->setSizeDelta(size);
    o->addComponent<Image>();
    return o;
  }

  // Finger 0, one frame per step.
  static void press(Vec2 at) { send(InputEvent::Kind::TouchDown, at); }
  static void move(Vec2 to) { send(InputEvent::Kind::TouchMove, to); }
  static void release(Vec2 at) { send(InputEvent::Kind::TouchUp, at); }
  static void tap(Vec2 at) {
    press(at);
    release(at);
  }
  // Press at `from`, move in `steps` frames to `to`, release there.
  static void drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    release(to);
  }
  static void send(InputEvent::Kind kind, Vec2 at) {
    InputEvent e;
    e.kind = kind;
    e.id = 0;
    e.position = at;
    Input::queueEvent(e);
    frames(1);
  }
};

}  // namespace engine::testing
