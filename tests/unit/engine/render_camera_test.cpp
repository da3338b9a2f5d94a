// Cameras, draw order, sprites, atlases and materials.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/screen.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_setup.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "engine/testing/engine_reset.h"

using namespace engine;

namespace {

// World, project settings and render system are reached through static accessors and outlive a
// test, so the engine is reset both before and after each one. The helpers put their objects into
// the current world. makeCamera leaves the camera untagged, so a test that needs Camera::main()
// has to set the tag itself.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngineForTests();
    // Paths given to Resources::load, such as "Samples/Render/Gems", are resolved below this root.
    Resources::setRoot(std::string(OT_TEST_ASSETS) + "/Resources");
  }
  void TearDown() override { resetEngineForTests(); }
  // `size` is half the visible height in world units, `rotation` is in degrees around z, and
  // `viewport` is given in fractions of the screen.
  Camera* makeCamera(Vec3 position, float size, float rotation = 0, Rect viewport = {0, 0, 1, 1}) {
    SceneObject* o = World::get().createObject("Camera");
    o->transform()->setPosition(position);
    o->transform()->setLocalRotationZ(rotation);
    auto* c = o->addComponent<Camera>();
    c->setOrthographicSize(size);
    c->setRect(viewport);
    return c;
  }
  SpriteRenderer* makeSprite(const std::string& name, Vec3 position, std::shared_ptr<Sprite> sprite) {
    SceneObject* o = World::get().createObject(name);
    o->transform()->setPosition(position);
    auto* r = o->addComponent<SpriteRenderer>();
    r->setSprite(std::move(sprite));
    return r;
  }
  static std::shared_ptr<Sprite> solidSprite(Color c, int size = 64) { return Sprite::fromTexture(Texture::solid(size, size, c)); }
};

// Compares each component with an absolute tolerance of 0.001, which leaves room for float
// rounding at pixel values of several hundred.
bool near(Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f; }
std::string str(Vec3 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")"; }

// The scale comes from the height alone: size 5 gives 1136 / 10 = 113.6 pixels per unit, so a
// point one unit right of the camera lands at 320 + 113.6 = 433.6. For the right half viewport the
// centre is 320 + 160 = 480, and one unit more is 580. With the camera turned 90 degrees, world +x
// points down the screen: 568 - 100 = 468. Screen z is the distance from the camera, so world z 5
// seen from -10 gives 15.
TEST_F(RenderTest, CameraConvertsBetweenWorldScreenAndViewport) {
  struct Case {
    const char* what;
    Vec3 position;
    float size, rotation;
    Rect viewport;
    Vec3 world, screen;
  } cases[] = {
      // 5.68 units of half height on 1136 pixels: 100 pixels per unit.
      {"centre", {0, 0, -10}, 5.68f, 0, {0, 0, 1, 1}, {0, 0, 0}, {320, 568, 10}},
      {"offset point", {0, 0, -10}, 5.68f, 0, {0, 0, 1, 1}, {1, 2, 0}, {420, 768, 10}},
      {"bottom-left corner, deeper", {0, 0, -10}, 5.68f, 0, {0, 0, 1, 1}, {-3.2f, -5.68f, 5}, {0, 0, 15}},
      {"moved camera, size 5", {1, 2, -10}, 5, 0, {0, 0, 1, 1}, {2, 2, 0}, {433.6f, 568, 10}},
      {"camera turned 90 degrees", {0, 0, -10}, 5.68f, 90, {0, 0, 1, 1}, {1, 0, 0}, {320, 468, 10}},
      {"right half viewport", {0, 0, -10}, 5.68f, 0, {0.5f, 0, 0.5f, 1}, {1, 0, 0}, {580, 568, 10}},
  };
  for (auto& c : cases) {
    // Each case starts from a fresh world, so the cameras of earlier cases do not pile up.
    World::get().reset();
    Camera* cam = makeCamera(c.position, c.size, c.rotation, c.viewport);
    Vec3 got = cam->worldToScreenPoint(c.world);
    EXPECT_TRUE(near(got, c.screen)) << c.what << ": expected " << str(c.screen) << ", got " << str(got);
    // The way back needs the depth in screen z: 10 in front of a camera at -10 is world z 0.
    Vec3 back = cam->screenToWorldPoint(c.screen);
    EXPECT_TRUE(near(back, c.world)) << c.what << " (back): expected " << str(c.world) << ", got " << str(back);
    // Going through viewport coordinates must end at the same pixel as the direct conversion.
    Vec3 viewport = cam->worldToViewportPoint(c.world);
    Vec3 viaViewport = cam->viewportToScreenPoint(viewport);
    EXPECT_TRUE(near(viaViewport, c.screen)) << c.what << " (viewport): got " << str(viaViewport);
    // Only x and y are compared for the matrix; z is set to 0 on both sides.
    Vec2 m = cam->worldToScreenMatrix().apply(c.world).xy();
    EXPECT_TRUE(near({m, 0}, {c.screen.xy(), 0})) << c.what << " (matrix): got " << str({m, 0});
  }
}

TEST_F(RenderTest, MainCameraIsTheEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = makeCamera({0, 0, -10}, 5);
  Camera* disabled = makeCamera({0, 0, -10}, 5);
  disabled->sceneObject()->setTag("MainCamera");
  // The tag alone is not enough. This camera also stays in the world when the valid one is added,
  // so the later lookup has to pass over it.
  disabled->setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr) << "untagged and disabled cameras are not the main camera";
  Camera* main = makeCamera({0, 0, -10}, 5);
  main->sceneObject()->setTag("MainCamera");
  EXPECT_EQ(Camera::main(), main);
  (void)untagged;
}

TEST_F(RenderTest, RenderersDrawBySortingLayerThenOrderThenDepth) {
  ProjectSettings settings;
  // The position in this list decides the drawing order, not the name: "Default" is drawn first
  // and "Front" last.
  settings.sortingLayers = {"Default", "Back", "Front"};
  // Has to come before the sprites are made, because setSortingLayerName looks the name up and
  // falls back to "Default" when it is unknown.
  ProjectSettings::setCurrent(settings);
  Camera* cam = makeCamera({0, 0, -10}, 5);
  struct Case {
    const char* name;
    const char* layer;
    int order;
    float z;
  } cases[] = {
      {"front-0", "Front", 0, 0},     {"default-5", "Default", 5, 0}, {"back-9", "Back", 9, 0},
      {"default-1-near", "Default", 1, -1}, {"default-1-far", "Default", 1, 3}, {"default-1-mid", "Default", 1, 0},
      {"default-1-mid-later", "Default", 1, 0}, {"default--2", "Default", -2, 0},
  };
  for (auto& c : cases) {
    auto* r = makeSprite(c.name, {0, 0, c.z}, solidSprite(Color::white()));
    r->setSortingLayerName(c.layer);
    r->setSortingOrder(c.order);
  }
  std::string got;
  for (Renderer* r : RenderSystem::get().visibleRenderers(*cam)) got += r->objectName() + " ";
  // The list runs from back to front. The layer outweighs the order, so default-5 precedes back-9,
  // and back-9 precedes front-0. Within order 1 the camera at z -10 sees the sprites at distances
  // 13, 10, 10 and 9, and the farthest comes first. The two at equal depth keep the order in which
  // they were created.
  EXPECT_EQ(got, "default--2 default-1-far default-1-mid default-1-mid-later default-1-near default-5 back-9 front-0 ");
}

TEST_F(RenderTest, HiddenAndOutOfViewRenderersAreNotDrawn) {
  Camera* cam = makeCamera({0, 0, -10}, 5);
  makeSprite("seen", {0, 0, 0}, solidSprite(Color::white()));
  // With size 5 the view reaches 5 units up and about 2.8 units sideways, so x -20 is far outside.
  makeSprite("far-left", {-20, 0, 0}, solidSprite(Color::white()));
  // One unit behind the camera, which stands at z -10 and looks towards +z.
  makeSprite("behind-camera", {0, 0, -11}, solidSprite(Color::white()));
  makeSprite("inactive", {0, 0, 0}, solidSprite(Color::white()))->sceneObject()->setActive(false);
  makeSprite("disabled", {0, 0, 0}, solidSprite(Color::white()))->setEnabled(false);
  auto* culled = makeSprite("other-layer", {0, 0, 0}, solidSprite(Color::white()));
  culled->sceneObject()->setLayer(5);
  // Clears bit 5 alone, so objects on the other layers stay visible. This is the object's layer,
  // which has nothing to do with its sorting layer.
  cam->setCullingMask(~(1 << 5));
  std::string got;
  for (Renderer* r : RenderSystem::get().visibleRenderers(*cam)) got += r->objectName() + " ";
  EXPECT_EQ(got, "seen ");
}

TEST_F(RenderTest, UnknownSortingLayerDrawsOnDefaultWithAWarning) {
  // The capture must exist before the name is set, as the warning is logged during that call.
  LogCapture log;
  auto* r = makeSprite("lost", {0, 0, 0}, solidSprite(Color::white()));
  r->setSortingLayerName("NoSuchLayer");
  // The renderer stays usable: id 0 is the "Default" layer.
  EXPECT_EQ(r->sortingLayerID(), 0);
  EXPECT_TRUE(log.contains("unknown sorting layer \"NoSuchLayer\"")) << "the warning names the layer";
}

// The colour the software renderer drew at a screen pixel (origin bottom left).
Color drawnPixel(int x, int y) {
  auto surface = RenderSystem::get().device()->readPixels();
  // ASSERT cannot be used in a function that returns a value, so a failed read is recorded here
  // and the function then returns a default colour.
  EXPECT_TRUE(surface) << surface.error();
  if (!surface) return {};
  SDL_Surface* s = surface.value();
  // Surface rows run from top to bottom, so y is turned over: y 150 on a 200 pixel high surface
  // reads row 49. Rows are stepped by pitch because they may be padded beyond four bytes per
  // pixel.
  const auto* p = static_cast<const Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
  Color c{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  // The caller owns the surface readPixels hands out; the colour has already been copied from it.
  SDL_FreeSurface(s);
  return c;
}

// Draws four pictures, one in each quarter of the screen, and probes single pixels. World (-0.5,
// 0.5) lies at 100 - 50 = 50 and 100 + 50 = 150 pixels from the bottom left.
TEST_F(RenderTest, SoftwareRendererDrawsSpritesTintedFlippedGreyAndBlended) {
  ASSERT_TRUE(installRenderer({"software", 200, 200}));
  Camera* cam = makeCamera({0, 0, -10}, 1);  // 100 pixels per unit on a 200 pixel screen
  cam->setBackgroundColor(Color::black());
  // A texture whose left half is red and right half green shows flips.
  SDL_Surface* halves = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, 20, 40}, right{20, 0, 20, 40};
  SDL_FillRect(halves, &left, SDL_MapRGBA(halves->format, 255, 0, 0, 255));
  SDL_FillRect(halves, &right, SDL_MapRGBA(halves->format, 0, 255, 0, 255));
  auto halvesSprite = Sprite::fromTexture(Texture::fromSurface(halves, "halves"));

  makeSprite("plain", {-0.5f, 0.5f, 0}, halvesSprite);
  makeSprite("flipped", {0.5f, 0.5f, 0}, halvesSprite)->setFlipX(true);
  auto* grey = makeSprite("grey", {-0.5f, -0.5f, 0}, solidSprite(Color{1, 0, 0, 1}, 40));
  grey->material().enableKeyword(Material::kGreyKeyword);
  makeSprite("under", {0.5f, -0.5f, 0}, solidSprite(Color{0, 0, 1, 1}, 40));
  auto* over = makeSprite("over", {0.5f, -0.5f, 0}, solidSprite(Color::white(), 40));
  over->setColor({1, 1, 1, 0.5f});
  // Both sprites share one position, so the explicit order makes sure the white one is blended
  // over the blue one. At alpha 0.5 that gives 0.5 for red and green and 1 for blue.
  over->setSortingOrder(1);
  RenderSystem::get().renderFrame();

  // The probes at x 45 and 55 lie on either side of a sprite centred at 50, and those at 145 and
  // 155 around the flipped one at 150, so a missing flip swaps red and green.
  struct Probe {
    const char* what;
    int x, y;
    Color expected;
  } probes[] = {
      {"background", 5, 5, Color::black()},
      {"plain, left half red", 45, 150, {1, 0, 0, 1}},
      {"plain, right half green", 55, 150, {0, 1, 0, 1}},
      {"flipped, left half green", 145, 150, {0, 1, 0, 1}},
      {"flipped, right half red", 155, 150, {1, 0, 0, 1}},
      {"grey keyword: red as luma", 50, 50, {0.30f, 0.30f, 0.30f, 1}},
      {"half-transparent white over blue", 150, 50, {0.5f, 0.5f, 1, 1}},
  };
  for (auto& p : probes) {
    // The tolerance of 0.02, about 5 of 255 levels, covers blend rounding and the luma of pure
    // red, 0.299 against 0.30. Alpha is not compared.
    Color got = drawnPixel(p.x, p.y);
    EXPECT_NEAR(got.r, p.expected.r, 0.02f) << p.what;
    EXPECT_NEAR(got.g, p.expected.g, 0.02f) << p.what;
    EXPECT_NEAR(got.b, p.expected.b, 0.02f) << p.what;
  }
}

TEST_F(RenderTest, OwnMaterialCopiesTheSharedOne) {
  auto shared = Material::create("Sprites/Default");
  auto* a = makeSprite("a", {}, solidSprite(Color::white()));
  auto* b = makeSprite("b", {}, solidSprite(Color::white()));
  a->setSharedMaterial(shared);
  b->setSharedMaterial(shared);
  // material() gives `a` a copy of its own before the keyword is set. From then on
  // a->sharedMaterial() returns that copy, while `b` and `shared` keep the untouched material.
  a->material().enableKeyword(Material::kGreyKeyword);
  EXPECT_TRUE(a->sharedMaterial()->grey());
  EXPECT_FALSE(b->sharedMaterial()->grey()) << "a's keyword must not reach b";
  EXPECT_FALSE(shared->grey());
}

// Bounds are in world units relative to the pivot: the size is pixels / ppu, and the lower corner
// is minus pivot times size. At 64 pixels per unit the texture is 2 x 1, so pivot (1, 0.5) puts
// the corner at (-2, -0.5).
TEST_F(RenderTest, SpriteBoundsFollowPivotAndPixelsPerUnit) {
  auto texture = Texture::solid(128, 64, Color::white());
  struct Case {
    Vec2 pivot;
    float ppu;
    Rect bounds;
  } cases[] = {
      {{0.5f, 0.5f}, 100, {-0.64f, -0.32f, 1.28f, 0.64f}},
      {{0, 0}, 100, {0, 0, 1.28f, 0.64f}},
      {{1, 0.5f}, 64, {-2, -0.5f, 2, 1}},
  };
  for (auto& c : cases) {
    auto s = Sprite::create(texture, {0, 0, 128, 64}, c.pivot, c.ppu);
    Rect b = s->bounds();
    EXPECT_NEAR(b.x, c.bounds.x, 1e-5f);
    EXPECT_NEAR(b.y, c.bounds.y, 1e-5f);
    EXPECT_NEAR(b.width, c.bounds.width, 1e-5f);
    EXPECT_NEAR(b.height, c.bounds.height, 1e-5f);
  }
}

TEST_F(RenderTest, AtlasSpritesAreFoundByNameAndBadAtlasesNameThePlace) {
  // The part before '#' names the atlas and the part after it the sprite inside; an unknown sprite
  // name gives null.
  auto sprite = Resources::load<Sprite>("Samples/Render/Gems#Sapphire");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect(), (Rect{64, 0, 64, 64}));
  EXPECT_EQ(sprite->pivot(), (Vec2{0.5f, 0}));
  EXPECT_FALSE(Resources::load<Sprite>("Samples/Render/Gems#Emerald"));
  EXPECT_TRUE(Resources::load<Sprite>("Samples/Render/Star")) << "SVG art loads as a sprite";

  // Each message carries the path to the faulty value within the JSON. The rect starting at 100
  // with width 64 would end at 164, past the 128 pixel width. A repeated name is reported at its
  // second use, index 1.
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"sprites": []})", "atlas.json: at /: an atlas needs \"texture\""},
      {R"({"texture": "Samples/Render/Nothing", "sprites": []})", "at /texture: missing texture"},
      {R"({"texture": "Samples/Render/Gems", "sprites": [{"name": "a", "rect": [100, 0, 64, 64]}]})",
       "at /sprites/0/rect: the rect of \"a\" lies outside the 128 x 64 texture"},
      {R"({"texture": "Samples/Render/Gems", "sprites": [{"name": "a", "rect": [0, 0, 8, 8]}, {"name": "a", "rect": [0, 0, 8, 8]}]})",
       "at /sprites/1: the sprite name \"a\" is used twice"},
      {R"({"texture": "Samples/Render/Gems", "sprites": [{"name": "a", "rect": [0, 0, 8, 8], "pivot": "middle"}]})",
       "at /sprites/0/pivot"},
  };
  for (auto& c : cases) {
    auto atlas = SpriteAtlas::parse(c.json, "atlas.json");
    ASSERT_FALSE(atlas) << c.json;
    // The expected text is only a part of the error, so the wording around it may change.
    EXPECT_NE(atlas.error().find(c.message), std::string::npos) << "expected \"" << c.message << "\" in: " << atlas.error();
  }
}

TEST_F(RenderTest, ImageFilesThatCannotBeReadNameTheFile) {
  auto missing = Texture::loadFile("/nonexistent/art.png");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("/nonexistent/art.png"), std::string::npos) << missing.error();
}

TEST_F(RenderTest, ScreenSizeOptionIsParsedStrictly) {
  auto ok = parseScreenSize("1080x1920");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok.value(), std::make_pair(1080, 1920));
  // Covers a missing side, a zero width, a negative height, trailing text, letters and a width
  // that is too large. "0x100" must not pass as a hexadecimal number either.
  for (const char* bad : {"1080", "x1920", "1080x", "0x100", "10x-5", "1080x1920x", "axb", "99999x10"})
    EXPECT_FALSE(parseScreenSize(bad)) << bad;
}

}  // namespace
