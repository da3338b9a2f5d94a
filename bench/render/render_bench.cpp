// One frame of a busy scene: 500 alpha-blended 64 x 64 sprites and 200 colliders (a quarter of
// them triggers), with the pointer event system running, at 640 x 1136. Measured with the
// software renderer, with the null renderer (the engine's own work), and against the floor: a
// bare SDL loop that copies the same quads from a texture in the renderer's native format with
// the same software renderer (bench_quads.h). The null-renderer frame runs again with colliders
// that take their size from their sprites.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench_quads.h"
#include "engine/input/input_setup.h"
#include "engine/object/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/pointer/default_input_module.h"
#include "engine/pointer/physics2d_raycaster.h"
#include "engine/render/camera.h"
#include "engine/render/render_setup.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/frame_loop.h"

using namespace engine;

namespace {

constexpr int kSprites = 500, kColliders = 200, kQuad = 64;

std::vector<SDL_Point> quadPositions() { return bench::quadPositions(kSprites, kQuad, 640, 1136, 42); }

// spriteSized: the colliders are given no size and cover their 0.64-unit sprites, the same
// boxes as the sized ones, so the difference is what reading the sprite's bounds costs.
void buildScene(bool spriteSized) {
  World::get().reset();
  SceneObject* cam = World::get().createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->transform()->setPosition({0, 0, -10});
  cam->addComponent<Camera>()->setOrthographicSize(5.68f);  // 100 pixels per unit
  cam->addComponent<Physics2DRaycaster>()->setMaxRayIntersections(32);
  SceneObject* es = World::get().createObject("EventSystem");
  es->addComponent<EventSystem>();
  es->addComponent<DefaultInputModule>();
  auto sprite = Sprite::fromTexture(Texture::fromSurface(bench::makeQuadSurface(kQuad), "quad"));
  auto positions = quadPositions();
  for (int i = 0; i < kSprites; ++i) {
    SceneObject* o = World::get().createObject("Sprite");
    // Screen top-left corner -> world centre of the quad.
    float wx = (static_cast<float>(positions[static_cast<std::size_t>(i)].x) + kQuad / 2.0f - 320) / 100;
    float wy = (568 - static_cast<float>(positions[static_cast<std::size_t>(i)].y) - kQuad / 2.0f) / 100;
    o->transform()->setPosition({wx, wy, 0});
    auto* r = o->addComponent<SpriteRenderer>();
    r->setSprite(sprite);
    r->setSortingOrder(i);
    if (i < kColliders) {
      auto* c = o->addComponent<BoxCollider2D>();
      if (!spriteSized) c->setSize({0.64f, 0.64f});
      c->setIsTrigger(i % 4 == 0);
    }
  }
}

void runEngineFrames(benchmark::State& state, const char* backend, bool spriteSized = false) {
  if (!installInput("scripted")) {
    state.SkipWithError("cannot install the scripted input");
    return;
  }
  Physics2D::install();
  if (!installRenderer({backend})) {
    state.SkipWithError("cannot create the renderer");
    return;
  }
  buildScene(spriteSized);
  // A finger resting on the screen keeps the raycast and pointer processing busy.
  Input::queueEvent({InputEvent::Kind::TouchDown, 0, {320, 568}, {}, KeyCode::None});
  for (int i = 0; i < 3; ++i) FrameLoop::get().runFrame(1.0f / 60);
  auto* sdl = dynamic_cast<SdlRenderDevice*>(RenderSystem::get().device());
  DrawCounts before = sdl ? sdl->drawCounts() : DrawCounts{};
  for (auto _ : state) FrameLoop::get().runFrame(1.0f / 60);
  if (sdl) bench::reportDrawCounts(state, before, sdl->drawCounts());
  World::get().reset();
  uninstallRenderer();
  uninstallInput();
  Physics2D::uninstall();
}

void BM_EngineFrameSoftware(benchmark::State& state) { runEngineFrames(state, "software"); }
void BM_EngineFrameNull(benchmark::State& state) { runEngineFrames(state, "null"); }
void BM_EngineFrameNullSpriteSizedColliders(benchmark::State& state) { runEngineFrames(state, "null", true); }

void BM_FloorSdlRenderCopyNative(benchmark::State& state) {
  bench::BareSdlQuads loop(640, 1136, kQuad, quadPositions());
  for (auto _ : state) loop.frame();
  state.SetLabel(bench::kFloorLabel);
}

}  // namespace

BENCHMARK(BM_FloorSdlRenderCopyNative)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFrameNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameNullSpriteSizedColliders)->Unit(benchmark::kMicrosecond);

