// Drags pulled out of a scroll list, and drag entries placed under the pointer on a canvas.
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/render/camera.h"
#include "ui/drag_components.h"
#include "ui/drag_manager.h"
#include "ui_canvas_fixture.h"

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

class DragSources : public uitest::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    engine::SceneObject* list = uiObject("List", {400, 120});
    list->addComponent<engine::Image>();
    scroll = list->addComponent<engine::ScrollRect>();
    scroll->setVertical(false);
    engine::SceneObject* content = uiObject("Content", {1000, 120}, list);
    scroll->setContent(content->rect());
    item = uiObject("Key", {100, 100}, content);
    source = item->addComponent<ListItem>();
    pull = item->addComponent<ScrollRectDragComponent>();
    layout();
    engine::World::get().runStarts();
  }

  engine::ScrollRect* scroll = nullptr;
  engine::SceneObject* item = nullptr;
  ListItem* source = nullptr;
  ScrollRectDragComponent* pull = nullptr;
};

TEST_F(DragSources, ADragScrollsTheListUntilThePointerHasMovedFarEnoughVertically) {
  ASSERT_EQ(pull->scrollRect(), scroll);
  struct Case {
    float dy;
    bool pulledOut;
  };
  for (Case c : {Case{54, false}, Case{-54, false}, Case{55, true}, Case{-80, true}}) {
    SCOPED_TRACE(c.dy);
    DragManager::SP().StartDrag(nullptr);
    source->started = 0;
    scroll->content()->setAnchoredPosition({0, 0});
    auto data = pointer({320, 568});
    data.pointerDrag = item;
    pull->onBeginDrag(data);
    data.position = {280, 568 + c.dy};
    pull->onDrag(data);
    EXPECT_EQ(source->started, c.pulledOut ? 1 : 0);
    EXPECT_EQ(DragManager::SP().CurrentDrag() != nullptr, c.pulledOut);
    EXPECT_EQ(data.pointerDrag == nullptr, c.pulledOut) << "the rest of the gesture leaves the list";
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().x, c.pulledOut ? 0 : -40);
    pull->onEndDrag(data);
    EXPECT_FALSE(scroll->dragging());
  }
}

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
