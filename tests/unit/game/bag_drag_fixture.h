#pragma once
// The bag world played through the real input path, by finger on a touch device or by a plain
// mouse: the scripted input backend and the frame loop, the canvas layout and tweens, an event
// system with the game's input module, the bar as an overlay canvas with its raycaster, a main
// camera with the filtering 2D raycaster (100 screen pixels a world unit, the screen centre at
// the world origin), and the drag manager's loop run at the end of every frame as the director
// runs it.
#include "bag_fixture.h"
#include "core/schedule.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_setup.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/input/input.h"
#include "engine/input/input_setup.h"
#include "engine/pointer/event_system.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "scripted_pointer.h"
#include "ui/drag_manager.h"
#include "ui/ot_2d_raycaster.h"
#include "ui/ot_input_module.h"

namespace bag_test {

using testsupport::Pointer;

class BagDragWorld : public BagWorld {
 protected:
  void SetUp() override {
    BagWorld::SetUp();
    ASSERT_TRUE(engine::installCanvas());
    ASSERT_TRUE(engine::installTweens());  // a copy the bag keeps flies back onto its slot
    engine::InputOptions options;
    options.plainMouse = pointer() == Pointer::Mouse;
    ASSERT_TRUE(engine::installInput("scripted", options));
    engine::SceneObject* system = engine::World::get().createObject("EventSystem");
    system->addComponent<engine::EventSystem>();
    system->addComponent<OTInputModule>();
    bar->addComponent<engine::Canvas>();
    bar->addComponent<engine::GraphicRaycaster>();
    engine::SceneObject* camera = engine::World::get().createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->transform()->setPosition({0, 0, -10});
    camera->addComponent<engine::Camera>()->setOrthographicSize(5.68f);
    camera->addComponent<OT2DRaycaster>();
    DragManager::SP().Init();
    frame();  // the module becomes active; it processes from the next frame on
  }
  // How the player points; parameterised fixtures override it.
  virtual Pointer pointer() const { return Pointer::Touch; }

  // One frame, then the end-of-frame work of the director: the event bus, then the scheduler.
  static void frame() {
    BagWorld::frame();
    OTSchedule::SP().Update(0.02f);
  }

  // The pointer goes down, moves or comes up at a screen point; `frames` frames follow (none:
  // the next event arrives in the same frame).
  void press(engine::Vec2 at, int frames = 1) { point(engine::InputEvent::Kind::TouchDown, at, frames); }
  void moveTo(engine::Vec2 at, int frames = 1) { point(engine::InputEvent::Kind::TouchMove, at, frames); }
  void release(engine::Vec2 at, int frames = 1) { point(engine::InputEvent::Kind::TouchUp, at, frames); }

  engine::Vec2 slotPoint(int item) const {
    BagItem* slot = bagCtrl->Item(item);
    auto at = slot ? engine::screenPointOf(*slot->sceneObject()) : std::nullopt;
    EXPECT_TRUE(at) << "no slot of item " << item << " on screen";
    return at.value_or(engine::Vec2{});
  }
  // Pulls the item's slot out of the bag: pressed, moved up past the drag threshold (the list's
  // drag begins there) and on past the pull-out distance (the item's drag begins).
  void pullOut(int item) {
    engine::Vec2 at = slotPoint(item);
    press(at);
    moveTo(at + engine::Vec2{0, 20});
    moveTo(at + engine::Vec2{0, 90});
  }
  // Carries the dragged item to a screen point and lets go there.
  void dropAt(engine::Vec2 at) {
    moveTo(at);
    release(at);
  }

  static constexpr engine::Vec2 kScreenCentre{320, 568};

 private:
  void point(engine::InputEvent::Kind touchKind, engine::Vec2 at, int frames) {
    testsupport::queuePointerEvent(pointer(), touchKind, at);
    for (int i = 0; i < frames; ++i) frame();
  }
};

// The same world over both ways of pointing.
class BagDragPaths : public BagDragWorld, public ::testing::WithParamInterface<Pointer> {
 protected:
  Pointer pointer() const override { return GetParam(); }
};

}  // namespace bag_test
