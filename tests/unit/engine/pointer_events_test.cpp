// The pointer event system end to end: input events -> raycast of 2D colliders -> the default
// input module -> handlers: which handler takes an event, and which hits count. The press,
// drag and click paths are tabled over this module and the game's in
// tests/unit/ui/ui_pointer_paths_test.cpp.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_setup.h"
#include "engine/platform/screen.h"
#include "engine/object/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/pointer/default_input_module.h"
#include "engine/pointer/handlers.h"
#include "engine/pointer/physics2d_raycaster.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/frame_loop.h"
#include "engine/testing/engine_reset.h"

using namespace engine;

namespace {

// Records every pointer event its object receives as "Name:event".
class PointerSpy : public Behaviour,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public DropHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void onPointerEnter(PointerEventData&) override { add("enter"); }
  void onPointerExit(PointerEventData&) override { add("exit"); }
  void onPointerDown(PointerEventData&) override { add("down"); }
  void onPointerUp(PointerEventData&) override { add("up"); }
  void onPointerClick(PointerEventData&) override { add("click"); }
  void onInitializePotentialDrag(PointerEventData&) override { add("initdrag"); }
  void onBeginDrag(PointerEventData&) override { add("begindrag"); }
  // Drags repeat every frame; one entry per run of them keeps the tables readable.
  void onDrag(PointerEventData&) override {
    if (log->empty() || log->back() != objectName() + ":drag") add("drag");
  }
  void onEndDrag(PointerEventData&) override { add("enddrag"); }
  void onDrop(PointerEventData&) override { add("drop"); }

 private:
  void add(const std::string& e) { log->push_back(objectName() + ":" + e); }
};

// Only clicks, to see that handlers are looked up per event kind.
class ClickOnly : public Behaviour, public PointerClickHandler {
 public:
  int clicks = 0;
  void onPointerClick(PointerEventData&) override { ++clicks; }
};

// The screen point (100 pixels per unit, camera at the origin) of A at world (-1, 0).
constexpr Vec2 kA{220, 568};

class PointerTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override { resetEngineForTests(); }

  void start() {
    resetEngineForTests();
    ASSERT_TRUE(installInput("scripted"));
    Physics2D::install();
    SceneObject* cam = World::get().createObject("Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    cam->addComponent<Camera>()->setOrthographicSize(5.68f);
    raycaster_ = cam->addComponent<Physics2DRaycaster>();
    SceneObject* es = World::get().createObject("EventSystem");
    eventSystem_ = es->addComponent<EventSystem>();
    es->addComponent<DefaultInputModule>();
    spyA_ = target("A", {-1, 0, 0});
    frame();  // the module becomes active in this frame
  }

  PointerSpy* target(const std::string& name, Vec3 position, SceneObject* parent = nullptr) {
    SceneObject* o = World::get().createObject(name, parent);
    o->transform()->setPosition(position);
    o->addComponent<BoxCollider2D>();
    auto* spy = o->addComponent<PointerSpy>();
    spy->log = &log_;
    return spy;
  }

  void frame() { FrameLoop::get().runFrame(1.0f / 60); }

  // Finger 0 down and up, a frame each, and a frame after.
  void tap(Vec2 at) {
    Input::queueEvent({InputEvent::Kind::TouchDown, 0, at, {}, KeyCode::None});
    frame();
    Input::queueEvent({InputEvent::Kind::TouchUp, 0, at, {}, KeyCode::None});
    frame();
    frame();
  }

  std::string events() const {
    std::string s;
    for (auto& e : log_) s += (s.empty() ? "" : " ") + e;
    return s;
  }

  std::vector<std::string> log_;
  PointerSpy* spyA_ = nullptr;
  Physics2DRaycaster* raycaster_ = nullptr;
  EventSystem* eventSystem_ = nullptr;
};

TEST_F(PointerTest, EventsGoUpToTheNearestActiveAndEnabledHandler) {
  SceneObject* root = World::get().createObject("Root");
  auto* rootSpy = root->addComponent<PointerSpy>();
  rootSpy->log = &log_;
  SceneObject* group = World::get().createObject("Group", root);
  auto* groupSpy = group->addComponent<PointerSpy>();
  groupSpy->log = &log_;
  SceneObject* child = World::get().createObject("Child", group);
  child->transform()->setPosition({0, 3, 0});
  child->addComponent<BoxCollider2D>();
  auto* clickOnly = child->addComponent<ClickOnly>();
  Vec2 childPoint{320, 868};

  EXPECT_EQ(events::getEventHandler<PointerDownHandler>(child), group);
  EXPECT_EQ(events::getEventHandler<PointerClickHandler>(child), child);
  groupSpy->setEnabled(false);
  EXPECT_EQ(events::getEventHandler<PointerDownHandler>(child), root) << "a disabled handler is skipped";
  clickOnly->setEnabled(false);
  EXPECT_EQ(events::getEventHandler<PointerClickHandler>(child), root);

  // The down goes to Root; the click handler of the hit object is Root too, so it clicks.
  tap(childPoint);
  EXPECT_EQ(events(), "Root:enter Root:down Root:initdrag Root:up Root:click Root:exit");
  EXPECT_EQ(clickOnly->clicks, 0);

  // With the child's click handler back, the press object (Root, the down handler) is not the
  // click handler of the hit object, so nothing is clicked.
  clickOnly->setEnabled(true);
  log_.clear();
  tap(childPoint);
  EXPECT_EQ(events(), "Root:enter Root:down Root:initdrag Root:up Root:exit");
  EXPECT_EQ(clickOnly->clicks, 0);
}

TEST_F(PointerTest, ADisabledRaycasterProducesNoHits) {
  PointerEventData data(eventSystem_);
  data.position = kA;
  std::vector<RaycastResult> hits;
  eventSystem_->raycastAll(data, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject.get(), spyA_->sceneObject());

  raycaster_->setEnabled(false);
  eventSystem_->raycastAll(data, hits);
  EXPECT_TRUE(hits.empty());
  tap(kA);
  EXPECT_EQ(events(), "") << "taps go nowhere while the raycaster is off";

  raycaster_->setEnabled(true);
  tap(kA);
  EXPECT_EQ(events(), "A:enter A:down A:initdrag A:up A:click A:exit");
}

TEST_F(PointerTest, HitsAreSortedByLayerAndOrderBeforeDistanceAndCarryThem) {
  auto addRenderer = [](PointerSpy* spy, int order) {
    auto* r = spy->sceneObject()->addComponent<SpriteRenderer>();
    r->setSortingOrder(order);
  };
  PointerSpy* nearLow = target("nearLow", {0, -3, 0});
  PointerSpy* farHigh = target("farHigh", {0, -3, 4});
  PointerSpy* nearest = target("nearest", {0, -3, -2});
  addRenderer(nearLow, 0);
  addRenderer(farHigh, 5);
  addRenderer(nearest, 0);
  PointerEventData data(eventSystem_);
  data.position = {320, 268};
  std::vector<RaycastResult> hits;
  eventSystem_->raycastAll(data, hits);
  std::string order;
  for (auto& h : hits) order += h.gameObject->name() + " ";
  EXPECT_EQ(order, "farHigh nearest nearLow ");
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].sortingOrder, 5);
  EXPECT_FLOAT_EQ(hits[1].distance, 8 - 0.3f);

  raycaster_->setMaxRayIntersections(2);
  eventSystem_->raycastAll(data, hits);
  EXPECT_EQ(hits.size(), 2u) << "at most the two nearest colliders";
}

TEST_F(PointerTest, PointsOutsideTheCameraViewportHitNothing) {
  Camera::main()->setRect({0, 0, 0.5f, 1});  // left half of the screen
  PointerEventData data(eventSystem_);
  data.position = {500, 568};
  std::vector<RaycastResult> hits;
  eventSystem_->raycastAll(data, hits);
  EXPECT_TRUE(hits.empty());
}

}  // namespace
