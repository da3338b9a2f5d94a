// The drag manager's frame: the entry follows the pointer while it is held, and letting go (the
// end of touch 0, or the left mouse button's release) resolves the drop on the object under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/schedule.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/pointer/event_system.h"
#include "engine/pointer/input_module.h"
#include "engine/render/camera.h"
#include "ui/drag_manager.h"
#include "framework_reset.h"

using engine::Input;
using engine::InputEvent;
using engine::Vec2;

namespace {

// Processes nothing: the tests plant the pointer data a real module keeps for a lifted finger.
class PlantedInputModule : public engine::PointerInputModule {
 public:
  void process() override {}
  void plantHit(int fingerId, engine::SceneObject* hit) {
    bool created = false;
    getPointerData(fingerId, created).pointerCurrentRaycast.gameObject = hit;
  }
};

class SpyEntry : public DragEntryComponent {
 public:
  std::vector<Vec2> moves;
  engine::Camera* lastCamera = nullptr;
  std::vector<bool> drops;
  int forceDestroys = 0;
  void MovePosition(engine::Camera* camera, engine::Vec3 p) override {
    lastCamera = camera;
    moves.push_back(p.xy());
  }
  void OnDrop(bool isDrop, DragDataInfo&) override { drops.push_back(isDrop); }
  void ForceDestroy() override { ++forceDestroys; }
};

class SpyDrop : public DropComponent {
 public:
  bool accept = true;
  int judged = 0, dropped = 0;
  bool DropJudge(DragDataInfo& info) override {
    ++judged;
    return accept && std::any_cast<std::string>(&info.Data) != nullptr;
  }
  void OnDrop(DragDataInfo&) override { ++dropped; }
};

class DragAndDrop : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    Input::setDeviceCapabilities(true, true);
    auto* systemObject = engine::World::get().createObject("EventSystem");
    system = systemObject->addComponent<engine::EventSystem>();
    module = systemObject->addComponent<PlantedInputModule>();
    system->updateModules();
    system->update();  // makes the module the current one
    auto* cameraObject = engine::World::get().createObject("Main Camera");
    cameraObject->setTag("MainCamera");
    camera = cameraObject->addComponent<engine::Camera>();
    DragManager::SP().Init();
  }
  void TearDown() override { resetFrameworkForTests(); }

  SpyEntry* startDrag(const std::string& name = "Entry") {
    auto* entry = engine::World::get().createObject(name)->addComponent<SpyEntry>();
    auto info = std::make_shared<DragDataInfo>();
    info->DragEntry = entry;
    info->Data = std::string("item");
    DragManager::SP().StartDrag(info);
    return entry;
  }
  // One frame: the queued input is applied, then the scheduler's end-of-frame pass runs.
  void frame(std::initializer_list<InputEvent> events = {}) {
    for (const auto& e : events) Input::queueEvent(e);
    Input::beginFrame(1.0f / 60);
    OTSchedule::SP().Update(1.0f / 60);
  }
  static InputEvent touch(InputEvent::Kind kind, Vec2 p) { return {kind, 0, p, {}, engine::KeyCode::None}; }

  engine::EventSystem* system = nullptr;
  PlantedInputModule* module = nullptr;
  engine::Camera* camera = nullptr;
};

// The same frames by finger on a touch device or by the left button of a plain mouse.
enum class Pointer { Touch, Mouse };

class DragAndDropPaths : public DragAndDrop, public ::testing::WithParamInterface<Pointer> {
 protected:
  void SetUp() override {
    DragAndDrop::SetUp();
    Input::setDeviceCapabilities(touchDevice(), true);
  }
  bool touchDevice() const { return GetParam() == Pointer::Touch; }
  // The pointer id whose data holds the raycast under the pointer.
  int pointerId() const { return touchDevice() ? 0 : engine::PointerInputModule::kMouseLeftId; }
  void press(Vec2 p) { frame({event(InputEvent::Kind::TouchDown, InputEvent::Kind::MouseDown, p)}); }
  void moveTo(Vec2 p) { frame({event(InputEvent::Kind::TouchMove, InputEvent::Kind::MouseMove, p)}); }
  void release(Vec2 p) { frame({event(InputEvent::Kind::TouchUp, InputEvent::Kind::MouseUp, p)}); }

 private:
  InputEvent event(InputEvent::Kind onTouch, InputEvent::Kind onMouse, Vec2 p) const {
    return {touchDevice() ? onTouch : onMouse, 0, p, {}, engine::KeyCode::None};
  }
};

TEST_P(DragAndDropPaths, LettingGoResolvesTheDropOnTheObjectUnderThePointer) {
  enum class Under { Nothing, PlainObject, AcceptingTarget, RefusingTarget, ChildOfAcceptingTarget };
  struct Case {
    const char* name;
    Under under;
    bool isDrop;
    int targetDrops;
  };
  const Case cases[] = {
      {"nothing under the pointer", Under::Nothing, false, 0},
      {"an object without a drop target", Under::PlainObject, false, 0},
      {"a target that accepts", Under::AcceptingTarget, true, 1},
      {"a target that refuses", Under::RefusingTarget, false, 0},
      {"the child of a target (parents are not asked)", Under::ChildOfAcceptingTarget, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* targetObject = engine::World::get().createObject("Target");
    auto* target = targetObject->addComponent<SpyDrop>();
    target->accept = c.under != Under::RefusingTarget;
    auto* child = engine::World::get().createObject("Child", targetObject);
    engine::SceneObject* hit = nullptr;
    if (c.under == Under::PlainObject) hit = engine::World::get().createObject("Plain");
    if (c.under == Under::AcceptingTarget || c.under == Under::RefusingTarget) hit = targetObject;
    if (c.under == Under::ChildOfAcceptingTarget) hit = child;

    SpyEntry* entry = startDrag();
    press({100, 100});
    EXPECT_TRUE(entry->drops.empty());
    module->plantHit(pointerId(), hit);
    release({100, 100});

    EXPECT_EQ(entry->drops, std::vector<bool>{c.isDrop});
    EXPECT_EQ(target->dropped, c.targetDrops);
    EXPECT_EQ(DragManager::SP().CurrentDrag(), nullptr);
    frame();  // the pointer is up; nothing more happens
    EXPECT_EQ(entry->drops.size(), 1u);
    module->clearPointerData();
    engine::destroyImmediate(targetObject);
  }
}

TEST_P(DragAndDropPaths, TheEntryFollowsTheHeldPointerThroughTheMainCamera) {
  SpyEntry* entry = startDrag();
  frame();
  EXPECT_TRUE(entry->moves.empty()) << "nothing is held yet";
  press({10, 20});
  moveTo({30, 40});
  EXPECT_EQ(entry->moves, (std::vector<Vec2>{{10, 20}, {30, 40}}));
  EXPECT_EQ(entry->lastCamera, camera);
}

INSTANTIATE_TEST_SUITE_P(Pointers, DragAndDropPaths, ::testing::Values(Pointer::Touch, Pointer::Mouse),
                         [](const auto& tc) { return tc.param == Pointer::Touch ? "Touch" : "Mouse"; });

TEST_F(DragAndDrop, ForceDestroyEndsTheDragInProgressAndIsHarmlessWhenIdle) {
  DragManager::SP().ForceDestroy();
  EXPECT_EQ(DragManager::SP().CurrentDrag(), nullptr);

  SpyEntry* entry = startDrag();
  DragManager::SP().ForceDestroy();
  EXPECT_EQ(entry->forceDestroys, 1);
  EXPECT_EQ(DragManager::SP().CurrentDrag(), nullptr);
  DragManager::SP().ForceDestroy();
  EXPECT_EQ(entry->forceDestroys, 1);
}

TEST_F(DragAndDrop, ASecondDragReplacesTheFirstWithoutEndingIt) {
  SpyEntry* first = startDrag("First");
  SpyEntry* second = startDrag("Second");
  frame({touch(InputEvent::Kind::TouchDown, {5, 5})});
  frame({touch(InputEvent::Kind::TouchUp, {5, 5})});
  EXPECT_TRUE(first->drops.empty());
  EXPECT_EQ(first->forceDestroys, 0);
  EXPECT_TRUE(first->moves.empty());
  EXPECT_EQ(second->drops, std::vector<bool>{false});
}

TEST_F(DragAndDrop, ADragWhoseEntryWasDestroyedStillEndsAndStillDrops) {
  auto* targetObject = engine::World::get().createObject("Target");
  auto* target = targetObject->addComponent<SpyDrop>();
  SpyEntry* entry = startDrag();
  frame({touch(InputEvent::Kind::TouchDown, {5, 5})});
  engine::destroyImmediate(entry->sceneObject());
  module->plantHit(0, targetObject);
  frame({touch(InputEvent::Kind::TouchUp, {5, 5})});
  EXPECT_EQ(target->dropped, 1);
  EXPECT_EQ(DragManager::SP().CurrentDrag(), nullptr);
}

TEST_F(DragAndDrop, InitTwiceKeepsOneLoop) {
  DragManager::SP().Init();
  DragManager::SP().Init();
  EXPECT_EQ(OTSchedule::SP().Entries(&DragManager::SP()).size(), 1u);
}

}  // namespace
