#pragma once
// A headless pointer world for the input module and raycaster tests: the scripted input backend
// and the frame loop, an event system with the game's input module (or the engine's), a main
// camera with the filtering 2D raycaster (100 screen pixels a world unit, the screen centre at
// the world origin) and helpers to script touches, the mouse and keys frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_setup.h"
#include "engine/object/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/pointer/default_input_module.h"
#include "engine/pointer/event_system.h"
#include "engine/pointer/handlers.h"
#include "engine/render/camera.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "ui/ot_2d_raycaster.h"
#include "ui/ot_input_module.h"
#include "framework_reset.h"

namespace ui_test {

// Logs the press events it gets as "<object>:<event>" into a log the test owns; clicks carry
// their click count, "click(2)".
class PressRecorder : public engine::Behaviour,
                      public engine::PointerEnterHandler,
                      public engine::PointerExitHandler,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerClickHandler {
 public:
  std::vector<std::string>* log = nullptr;
  std::vector<int> clickCounts;

  void onPointerEnter(engine::PointerEventData&) override { record("enter"); }
  void onPointerExit(engine::PointerEventData&) override { record("exit"); }
  void onPointerDown(engine::PointerEventData&) override { record("down"); }
  void onPointerUp(engine::PointerEventData&) override { record("up"); }
  void onPointerClick(engine::PointerEventData& e) override {
    record("click(" + std::to_string(e.clickCount) + ")");
    clickCounts.push_back(e.clickCount);
  }

 protected:
  void record(const std::string& what) {
    if (log) log->push_back(objectName() + ":" + what);
  }
};

// Logs drag and drop events too (a run of drag events as one entry), and the times of moves.
class PointerRecorder : public PressRecorder,
                        public engine::InitializePotentialDragHandler,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler,
                        public engine::DropHandler,
                        public engine::MoveHandler {
 public:
  std::vector<double> moveTimes;

  void onInitializePotentialDrag(engine::PointerEventData&) override { record("initDrag"); }
  void onBeginDrag(engine::PointerEventData&) override { record("beginDrag"); }
  void onDrag(engine::PointerEventData&) override {
    if (log && (log->empty() || log->back() != objectName() + ":drag")) record("drag");
  }
  void onEndDrag(engine::PointerEventData&) override { record("endDrag"); }
  void onDrop(engine::PointerEventData&) override { record("drop"); }
  void onMove(engine::AxisEventData&) override { moveTimes.push_back(engine::Time::unscaledTime()); }
};

// Which input module the world runs.
enum class Module { EngineDefault, Game };

class PointerWorld : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 50;

  void SetUp() override { build(Module::Game); }
  void TearDown() override { resetFrameworkForTests(); }

  // The scripted backend makes a touch device; tests switch to a mouse with
  // Input::setDeviceCapabilities.
  void build(Module which) {
    resetFrameworkForTests();
    ASSERT_TRUE(engine::installInput("scripted"));
    engine::SceneObject* es = engine::World::get().createObject("EventSystem");
    eventSystem = es->addComponent<engine::EventSystem>();
    if (which == Module::Game) inputModule = module = es->addComponent<OTInputModule>();
    else inputModule = es->addComponent<engine::DefaultInputModule>();
    engine::SceneObject* cam = engine::World::get().createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    camera = cam->addComponent<engine::Camera>();
    camera->setOrthographicSize(5.68f);
    raycaster = cam->addComponent<OT2DRaycaster>();
    raycaster->setMaxRayIntersections(32);
    frame();  // the module becomes active; it processes from the next frame on
  }

  // A 1 x 1 unit box centred on the screen point (pixels), at world depth z (nearer is lower).
  engine::SceneObject* box(const std::string& name, engine::Vec2 screen, float z = 0) {
    engine::SceneObject* o = engine::World::get().createObject(name);
    o->transform()->setPosition({(screen.x - 320) / 100, (screen.y - 568) / 100, z});
    o->addComponent<engine::BoxCollider2D>();
    return o;
  }
  template <class R = PointerRecorder>
  R* recorded(engine::SceneObject* o) {
    auto* r = o->addComponent<R>();
    r->log = &log;
    return r;
  }
  // The log as one line.
  std::string events() const {
    std::string s;
    for (const std::string& e : log) s += (s.empty() ? "" : " ") + e;
    return s;
  }

  void frame() { engine::FrameLoop::get().runFrame(kDt); }
  void queue(engine::InputEvent::Kind kind, engine::Vec2 at = {}, int id = 0, engine::KeyCode key = engine::KeyCode::None) {
    engine::InputEvent e;
    e.kind = kind;
    e.position = at;
    e.id = id;
    e.key = key;
    engine::Input::queueEvent(e);
  }
  // One frame with the event applied.
  void step(engine::InputEvent::Kind kind, engine::Vec2 at = {}, int id = 0) {
    queue(kind, at, id);
    frame();
  }
  void tap(engine::Vec2 at) {
    step(engine::InputEvent::Kind::TouchDown, at);
    step(engine::InputEvent::Kind::TouchUp, at);
    frame();
  }

  engine::EventSystem* eventSystem = nullptr;
  engine::PointerInputModule* inputModule = nullptr;  // the module in use
  OTInputModule* module = nullptr;                    // the same, when it is the game's
  engine::Camera* camera = nullptr;
  OT2DRaycaster* raycaster = nullptr;
  std::vector<std::string> log;
};

}  // namespace ui_test
