/*
 * Checks the arithmetic that turns anchors, pivots, offsets and canvas scale into sizes, positions
 * and screen points. Rectangles are set up first, then a layout pass is run, and only then are
 * transforms and corners read, since the pass carries the anchor settings into the transform. The
 * later tests apply the same rules to whole canvases, both overlay and camera-bound, and to the
 * scaler that sets the size of a canvas unit.
 */
#include <cmath>

#include "canvas_support.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

using testing::CanvasFixture;

class CanvasLayoutTest : public CanvasFixture {};

void expectNear(Vec2 got, Vec2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what << ": x";
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what << ": y";
}

TEST_F(CanvasLayoutTest, AnchorsAndPivotsPlaceAndSizeRectangles) {
  // A 400 x 300 parent centred on its pivot: its local rectangle is (-200, -150) .. (200, 150).
  SceneObject* parent = World::get().createObject("Parent", nullptr, true);
  parent->rect()->setSizeDelta({400, 300});
  struct Case {
    const char* label;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 size, localPosition;
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {0, 0}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {100, 50}, {-190, -130}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {380, 280}, {0, 0}},
      {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {50, 50}, {195, 145}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, {400, 40}, {0, 140}},
      {"middle half, left pivot", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {0, 0}, {0, 30}, {200, 30}, {-100, 0}},
      {"right half, off-centre pivot", {0.5f, 0}, {1, 1}, {0.25f, 0.75f}, {4, -6}, {0, 0}, {200, 300}, {54, 69}},
  };
  // The last case traced: the anchors span x 0 .. 200 and y -150 .. 150 of the parent, and a zero
  // sizeDelta keeps that 200 x 300 area. The pivot point lies at 0 + 0.25 * 200 = 50 and -150 +
  // 0.75 * 300 = 75, and the anchored position (4, -6) moves it to (54, 69).
  for (const auto& c : cases) {
    SceneObject* child = World::get().createObject(c.label, parent, true);
    UIRect* r = child->rect();
    r->setAnchorMin(c.anchorMin);
    r->setAnchorMax(c.anchorMax);
    r->setPivot(c.pivot);
    r->setAnchoredPosition(c.anchored);
    r->setSizeDelta(c.sizeDelta);
    applyLayout(*r);
    expectNear(rectSize(*r), c.size, std::string(c.label) + " size");
    expectNear(r->localPosition().xy(), c.localPosition, std::string(c.label) + " position");
    Rect local = localRect(*r);
    // The local rectangle has its origin at the pivot, so its lower-left corner is minus pivot
    // times size: (-200, -40) for the top bar.
    expectNear({local.x, local.y}, {-c.pivot.x * c.size.x, -c.pivot.y * c.size.y}, std::string(c.label) + " rect");
  }
}

TEST_F(CanvasLayoutTest, OffsetsWorldCornersAndMovesMadeByOtherCode) {
  SceneObject* parent = World::get().createObject("Parent", nullptr, true);
  parent->rect()->setSizeDelta({400, 300});
  parent->transform()->setLocalPosition({1000, 500, 0});
  parent->transform()->setLocalScale({2, 2, 1});
  SceneObject* child = World::get().createObject("Child", parent, true);
  UIRect* r = child->rect();
  r->setAnchorMin({0, 0});
  r->setAnchorMax({1, 1});
  r->setSizeDelta({-20, -40});
  expectNear(offsetMin(*r), {10, 20}, "offsetMin");
  expectNear(offsetMax(*r), {-10, -20}, "offsetMax");
  // Moving one offset must leave the opposite edge alone, so both size and anchored position
  // change: the sizeDelta goes from (-20, -40) to (-10, -20).
  setOffsetMin(*r, {0, 0});
  expectNear(offsetMin(*r), {0, 0}, "offsetMin after set");
  expectNear(offsetMax(*r), {-10, -20}, "offsetMax kept");

  applyLayout(*r);
  Vec3 corners[4];
  worldCorners(*r, corners);
  // The parent's scale of 2 applies to the corners: (-200, -150) becomes (-400, -300), and the top
  // right, inset by (10, 20) to (190, 130), becomes (380, 260). Both are then added to the
  // parent's position.
  expectNear(corners[0].xy(), {1000 - 400, 500 - 300}, "bottom-left");
  expectNear(corners[2].xy(), {1000 + 380, 500 + 260}, "top-right");

  // A move through the transform (a drag that sets the world position) survives the layout.
  r->setAnchorMin({0.5f, 0.5f});
  r->setAnchorMax({0.5f, 0.5f});
  r->setSizeDelta({10, 10});
  r->setAnchoredPosition({0, 0});
  applyLayout(*r);
  child->transform()->setPosition({1100, 560, 0});
  // This pass must take the moved transform into the anchored position, not write the old one
  // back. The world offset (100, 60) divided by the parent's scale of 2 gives (50, 30).
  applyLayout(*r);
  expectNear(r->anchoredPosition(), {50, 30}, "anchored position follows the move");
  expectNear(child->transform()->position().xy(), {1100, 560}, "world position kept");
}

TEST_F(CanvasLayoutTest, UIWorldPositionsProjectWhereTheyAreDrawn) {
  SceneObject* camObject = World::get().createObject("Main Camera");
  camObject->setTag("MainCamera");
  camObject->transform()->setLocalPosition({3, 2, -10});
  auto* cam = camObject->addComponent<Camera>();
  cam->setOrthographicSize(5.68f);

  Canvas* overlay = makeCanvas("Overlay");
  Canvas* onCamera = makeCanvas("OnCamera");
  onCamera->setRenderMode(RenderMode::ScreenSpaceCamera);
  onCamera->setWorldCamera(cam);
  for (Canvas* canvas : {overlay, onCamera}) {
    SceneObject* marker = makeImage("Marker", canvas->sceneObject(), {100, 200}, {50, 50});
    // With both anchors in the canvas's lower-left corner, the anchored position equals the screen
    // pixel, so one expected value serves both canvases.
    marker->rect()->setAnchorMin({0, 0});
    marker->rect()->setAnchorMax({0, 0});
    canvas->updateLayout();
    Vec3 world = marker->transform()->position();
    expectNear(canvas->worldToScreenPoint(world), {100, 200}, canvas->objectName());
    if (canvas == onCamera) {
      expectNear(cam->worldToScreenPoint(world).xy(), {100, 200}, "through the camera");
      EXPECT_NEAR(world.z, -10 + 100, 1e-3f) << "on the plane in front of the camera";
    }
    auto point = screenPointOf(*marker);
    ASSERT_TRUE(point) << canvas->objectName();
    expectNear(*point, {100, 200}, "script tap point");
  }
}

TEST_F(CanvasLayoutTest, ScalerMatchesWidthHeightOrABlend) {
  CanvasScaler scaler;
  scaler.setUiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler.setReferenceResolution({640, 1136});
  struct Case {
    float match, width, height, expected;
  } cases[] = {
      {0, 640, 1136, 1}, {0, 1280, 2272, 2}, {0, 320, 1136, 0.5f}, {1, 320, 1136, 1},
      {0.5f, 1280, 1136, std::sqrt(2.0f)}, {1, 1080, 2272, 2},
  };
  for (const auto& c : cases) {
    // Match 0 uses the width ratio and 1 the height ratio; values between blend the exponents. For
    // 1280 x 1136 the ratios are 2 and 1, so match 0.5 gives 2^0.5 * 1^0.5, about 1.414, where a
    // plain average would give 1.5.
    scaler.setMatchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler.computeScaleFactor(c.width, c.height), c.expected, 1e-4f)
        << "match " << c.match << " screen " << c.width << "x" << c.height;
  }
  scaler.setUiScaleMode(ScaleMode::ConstantPixelSize);
  scaler.setScaleFactor(1.5f);
  // In this mode the screen size has no influence; the set factor comes back as it is.
  EXPECT_FLOAT_EQ(scaler.computeScaleFactor(999, 999), 1.5f);

  // On a canvas: a 1280 x 2272 reference on the 640 x 1136 screen halves every canvas unit.
  Canvas* canvas = makeCanvas();
  auto* s = canvas->sceneObject()->addComponent<CanvasScaler>();
  s->setUiScaleMode(ScaleMode::ScaleWithScreenSize);
  s->setReferenceResolution({1280, 2272});
  canvas->updateLayout();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  expectNear(rectSize(*canvas->sceneObject()->rect()), {1280, 2272}, "canvas size in canvas units");
}

}  // namespace
}  // namespace engine
