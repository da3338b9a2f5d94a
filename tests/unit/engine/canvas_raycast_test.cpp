/*
 * Checks the order in which one screen point's hits are reported when canvas graphics and a
 * sprite's collider overlap. The fixture puts a camera and a crate at the centre of the screen,
 * and each test adds canvases over them. Every query goes through the event system, which gathers
 * the hits of the raycasters and sorts them, so the returned names show both what was hit and what
 * lies in front.
 */
#include "canvas_support.h"
#include "engine/canvas/rect_mask.h"
#include "engine/physics2d/collider2d.h"
#include "engine/pointer/physics2d_raycaster.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

using testing::CanvasFixture;

class CanvasRaycastTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    SceneObject* camObject = World::get().createObject("Main Camera");
    camObject->setTag("MainCamera");
    camObject->transform()->setLocalPosition({0, 0, -10});
    camera = camObject->addComponent<Camera>();
    camera->setOrthographicSize(5.68f);  // 100 pixels per unit on the 640 x 1136 screen
    camObject->addComponent<Physics2DRaycaster>();
    SceneObject* crate = World::get().createObject("Crate");
    sprite = crate->addComponent<SpriteRenderer>();
    sprite->setSortingLayerName("Items");
    // The collider's 2 units are 200 pixels here, so the crate is hit within 100 pixels of the
    // screen's centre on each axis.
    crate->addComponent<BoxCollider2D>()->setSize({2, 2});
  }
  // Returns object names front to back, in the order raycastAll leaves the results; an empty list
  // means nothing was hit.
  std::vector<std::string> hitsAt(Vec2 screen) {
    PointerEventData data(EventSystem::current());
    data.position = screen;
    std::vector<RaycastResult> results;
    EventSystem::current()->raycastAll(data, results);
    std::vector<std::string> names;
    for (auto& r : results) names.push_back(r.gameObject->name());
    return names;
  }
  Camera* camera = nullptr;
  SpriteRenderer* sprite = nullptr;
};

TEST_F(CanvasRaycastTest, CanvasHitsSortWithSpritesBySortingLayer) {
  Canvas* canvas = makeCanvas();
  canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(camera);
  makeImage("Panel", canvas->sceneObject(), {0, 0}, {200, 200});
  Vec2 centre{320, 568};

  // The panel is on the default layer, below the crate's "Items" layer.
  EXPECT_EQ(hitsAt(centre), (std::vector<std::string>{"Crate", "Panel"}));
  canvas->setSortingLayerName("OTUILayer");
  EXPECT_EQ(hitsAt(centre), (std::vector<std::string>{"Panel", "Crate"}));
  canvas->setSortingLayerName("Default");
  sprite->setSortingLayerName("Default");
  canvas->setSortingOrder(1);  // same layer: the higher order wins
  EXPECT_EQ(hitsAt(centre), (std::vector<std::string>{"Panel", "Crate"}));

  // An overlay canvas is above every camera, whatever its layer.
  Canvas* overlay = makeCanvas("Overlay");
  makeImage("Popup", overlay->sceneObject(), {0, 0}, {100, 100});
  sprite->setSortingLayerName("OTUILayer");
  sprite->setSortingOrder(100);
  EXPECT_EQ(hitsAt(centre).front(), "Popup");
  // 75 pixels to the right is outside the popup's half width of 50 but within the 100 of the panel
  // and the crate. The crate leads because its layer is now above the panel's.
  EXPECT_EQ(hitsAt({320 + 75, 568}), (std::vector<std::string>{"Crate", "Panel"}));  // beside the popup
}

TEST_F(CanvasRaycastTest, DeepestDrawnGraphicFirstAndOnlyTargetsThatAreShown) {
  Canvas* canvas = makeCanvas();
  SceneObject* back = makeImage("Back", canvas->sceneObject(), {0, 0}, {400, 400});
  makeImage("A", back, {0, 0}, {100, 100});
  makeImage("B", back, {20, 0}, {100, 100});
  SceneObject* glass = makeImage("Glass", back, {0, 0}, {100, 100});
  glass->getComponent<Image>()->setRaycastTarget(false);
  SceneObject* hidden = makeImage("Hidden", back, {0, 0}, {100, 100});
  hidden->setActive(false);
  SceneObject* off = makeImage("Disabled", back, {0, 0}, {100, 100});
  off->getComponent<Image>()->setEnabled(false);

  EXPECT_EQ(hitsAt({320, 568}), (std::vector<std::string>{"B", "A", "Back", "Crate"}));
  // A spans x 270 .. 370 and B, shifted by 20, spans 290 .. 390, so x 280 hits A but not B.
  EXPECT_EQ(hitsAt({320 - 40, 568}), (std::vector<std::string>{"A", "Back", "Crate"}));

  // A child outside its mask's rectangle cannot be hit there.
  SceneObject* view = makeImage("View", canvas->sceneObject(), {0, 400}, {100, 100});
  view->addComponent<RectMask>();
  makeImage("Row", view, {0, 0}, {300, 50});
  EXPECT_EQ(hitsAt({320, 568 + 400}), (std::vector<std::string>{"Row", "View"}));
  // The row spans x 170 .. 470 and would cover 440, but its mask ends at 370. Back and the crate
  // do not reach this height, so the list is empty.
  EXPECT_EQ(hitsAt({320 + 120, 568 + 400}), std::vector<std::string>{});
}

}  // namespace
}  // namespace engine
