// UI graphics and sprites drawn by the real frame with the software renderer take the
// rectangle fast path: textured quads are copied, plain ones filled, none go through triangles.
#include "canvas_support.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

class CanvasDrawTest : public testing::CanvasFixture {};

TEST_F(CanvasDrawTest, UiAndSpriteQuadsAreCopiedAndPlainOnesFilled) {
  ASSERT_TRUE(installRenderer({"software", 640, 1136}));
  SceneObject* camera = World::get().createObject("Camera");
  camera->transform()->setPosition({0, 0, -10});
  camera->addComponent<Camera>()->setBackgroundColor({0, 0, 1, 1});
  SceneObject* sprite = World::get().createObject("Sprite");
  sprite->transform()->setPosition({1.5f, 2, 0});
  sprite->addComponent<SpriteRenderer>()->setSprite(Sprite::fromTexture(Texture::solid(32, 32, Color{0, 1, 0, 1})));

  Canvas* canvas = makeCanvas();
  auto box = Sprite::fromTexture(Texture::solid(48, 48, Color::white()));
  makeImage("Simple", canvas->sceneObject(), {-100, 0}, {48, 48})->getComponent<Image>()->setSprite(box);
  auto* sliced = makeImage("Sliced", canvas->sceneObject(), {100, 0}, {120, 90})->getComponent<Image>();
  sliced->setSprite(box);
  sliced->setType(ImageType::Sliced);
  sliced->setBorder({8, 8, 8, 8});
  // No sprite: a plain half-transparent red rectangle over the blue background.
  makeImage("Plain", canvas->sceneObject(), {0, -300}, {64, 64})->getComponent<Image>()->setColor({1, 0, 0, 0.5f});

  auto& device = dynamic_cast<SdlRenderDevice&>(*RenderSystem::get().device());
  frames(1);
  DrawCounts before = device.drawCounts();
  frames(1);
  DrawCounts after = device.drawCounts();
  EXPECT_EQ(after.copies - before.copies, 1 + 1 + 9) << "the sprite, the simple image and the nine cells";
  EXPECT_EQ(after.fills - before.fills, 1) << "the plain image";
  EXPECT_EQ(after.geometryCalls - before.geometryCalls, 0) << "no quad should need triangles";

  auto shot = device.readPixels();
  ASSERT_TRUE(shot) << shot.error();
  // The plain image's centre: 300 pixels below the screen's centre.
  auto* p = static_cast<const Uint8*>(shot.value()->pixels) + (568 + 300) * shot.value()->pitch + 320 * 4;
  EXPECT_EQ(p[0], 128);
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(p[2], 127);
  SDL_FreeSurface(shot.value());
}

}  // namespace

}  // namespace engine
