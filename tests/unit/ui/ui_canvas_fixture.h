#pragma once
// A screen-overlay canvas (one canvas unit per screen pixel, world = screen pixels) for tests of
// UI widgets, and pointer event data made by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_update.h"
#include "engine/canvas/rect_layout.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/object/world.h"
#include "engine/pointer/event_data.h"
#include "engine/runtime/time.h"
#include "framework_reset.h"

namespace uitest {

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    canvasObject = engine::World::get().createObject("Canvas", nullptr, true);
    canvas = canvasObject->addComponent<engine::Canvas>();
  }
  void TearDown() override { resetFrameworkForTests(); }

  // A UI object under `parent` (the canvas when null), centred on its anchors.
  engine::SceneObject* uiObject(const std::string& name, engine::Vec2 size, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = engine::World::get().createObject(name, parent ? parent : canvasObject, true);
    o->rect()->setSizeDelta(size);
    return o;
  }
  void layout() {
    canvas->updateLayout();
    engine::CanvasUpdateRegistry::performUpdate();
  }
  static engine::PointerEventData pointer(engine::Vec2 at, engine::InputButton button = engine::InputButton::Left) {
    engine::PointerEventData d;
    d.button = button;
    d.position = d.pressPosition = at;
    return d;
  }

  engine::SceneObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
