// Drags pulled out of a scroll list, and drag entries placed under the pointer on a canvas.
#include <gtest/gtest.h>

#include "engine/canvas/canvas_setup.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/render/camera.h"
#include "ui/drag_components.h"
#include "ui/drag_manager.h"
#include "ui_canvas_fixture.h"
#include "ui_pointer_fixture.h"

using engine::Vec2;

namespace {

class ListItem : public engine::Behaviour, public IDrag {
 public:
  int started = 0;
  DragDataInfoPtr StartDrag() override {
    ++started;
    auto info = std::make_shared<DragDataInfo>();
    info->Data = objectName();
    return info;
  }
};

// A horizontal list 400 wide on a screen-overlay canvas at the screen centre, with content 1000
// wide and an entry "Key" near the content's left end, played through the real input path. With
// the content at its left end the entry is at the screen centre.
class PullOut : public ui_test::PointerWorld {
 protected:
  void SetUp() override {
    PointerWorld::SetUp();
    ASSERT_TRUE(engine::installCanvas());
    engine::SceneObject* canvas = engine::World::get().createObject("Canvas", nullptr, true);
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<engine::GraphicRaycaster>();
    engine::SceneObject* list = uiObject("List", {400, 120}, canvas);
    list->addComponent<engine::Image>();
    scroll = list->addComponent<engine::ScrollRect>();
    scroll->setVertical(false);
    engine::SceneObject* content = uiObject("Content", {1000, 120}, list);
    scroll->setContent(content->rect());
    item = uiObject("Key", {100, 100}, content);
    item->rect()->setAnchoredPosition({-kLeftEnd, 0});
    item->addComponent<engine::Image>();
    source = item->addComponent<ListItem>();
    pull = item->addComponent<ScrollRectDragComponent>();
    frame();
  }

  static engine::SceneObject* uiObject(const std::string& name, Vec2 size, engine::SceneObject* parent) {
    engine::SceneObject* o = engine::World::get().createObject(name, parent, true);
    o->rect()->setSizeDelta(size);
    return o;
  }
  float contentX() const { return scroll->content()->anchoredPosition().x; }

  // The content's position at its left end.
  static constexpr float kLeftEnd = 300;

  engine::ScrollRect* scroll = nullptr;
  engine::SceneObject* item = nullptr;
  ListItem* source = nullptr;
  ScrollRectDragComponent* pull = nullptr;
};

TEST_F(PullOut, ADragScrollsTheListUntilThePointerHasMovedFarEnoughVerticallyAndTheListLetsGoThen) {
  using Kind = engine::InputEvent::Kind;
  ASSERT_EQ(pull->scrollRect(), scroll);
  // The content starts at its left end; dragging right pulls it past the end (elastically).
  struct Case {
    float dy;
    bool pulledOut;
  };
  for (Case c : {Case{54, false}, Case{-54, false}, Case{55, true}, Case{-80, true}}) {
    SCOPED_TRACE(c.dy);
    DragManager::SP().StartDrag(nullptr);
    source->started = 0;
    scroll->content()->setAnchoredPosition({kLeftEnd, 0});
    const Vec2 at{320, 568};
    step(Kind::TouchDown, at);
    step(Kind::TouchMove, at + Vec2{20, 0});  // past the drag threshold: the drag begins here
    step(Kind::TouchMove, at + Vec2{40, 0});
    EXPECT_GT(contentX(), kLeftEnd) << "the list follows the pointer past its end";
    step(Kind::TouchMove, at + Vec2{50, c.dy});
    EXPECT_EQ(source->started, c.pulledOut ? 1 : 0);
    EXPECT_EQ(DragManager::SP().CurrentDrag() != nullptr, c.pulledOut);
    EXPECT_EQ(scroll->dragging(), !c.pulledOut) << "the list lets go when the entry comes out";
    const float held = contentX();
    for (int i = 0; i < 30; ++i) frame();  // the pointer is still down
    EXPECT_NEAR(contentX(), c.pulledOut ? kLeftEnd : held, 0.5) << "a list let go springs back, a held one stays";
    step(Kind::TouchUp, at + Vec2{50, c.dy});
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FALSE(scroll->dragging());
    EXPECT_NEAR(contentX(), kLeftEnd, 0.5);
  }
}

// Entries of a drag, placed under the pointer on a canvas.
class DragSources : public uitest::CanvasTest {};

TEST_F(DragSources, AnEntryIsPlacedUnderThePointerInItsParentsSpace) {
  engine::SceneObject* cameraObject = engine::World::get().createObject("Main Camera");
  cameraObject->transform()->setPosition({2, 1, -10});
  auto* camera = cameraObject->addComponent<engine::Camera>();
  for (auto mode : {engine::RenderMode::ScreenSpaceOverlay, engine::RenderMode::ScreenSpaceCamera}) {
    SCOPED_TRACE(static_cast<int>(mode));
    canvas->setRenderMode(mode);
    canvas->setWorldCamera(mode == engine::RenderMode::ScreenSpaceCamera ? camera : nullptr);
    engine::SceneObject* layer = uiObject("Layer", {300, 300});
    layer->rect()->setAnchoredPosition({100, 50});
    auto* entry = uiObject("Entry", {50, 50}, layer)->addComponent<UIDragEntry>();
    layout();

    entry->MovePosition(camera, {500, 700, 0});
    engine::Vec3 world = entry->transform()->position();
    Vec2 onScreen = canvas->worldToScreenPoint(world);
    EXPECT_NEAR(onScreen.x, 500, 0.01);
    EXPECT_NEAR(onScreen.y, 700, 0.01);
    EXPECT_EQ(entry->position(), entry->transform()->localPosition().xy());
    if (mode == engine::RenderMode::ScreenSpaceOverlay) {
      EXPECT_EQ(entry->position(), (Vec2{80, 82}));
    }
    engine::destroyImmediate(layer);
  }
}

}  // namespace
