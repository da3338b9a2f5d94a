// A frame of a canvas with 300 widgets (alpha-blended 48 x 48 images at fixed places, every
// third one a button) at 640 x 1136: layout and draw through the software renderer, against the
// floor, a bare SDL loop that copies the same quads (SDL_RenderCopy, native texture format) with
// the same software renderer in the same run; and
// text drawn through the glyph cache, unchanged (no rasterisation at all) or changing every frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <random>

#include "../render/bench_quads.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_setup.h"
#include "engine/canvas/glyph_cache.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input_setup.h"
#include "engine/object/world.h"
#include "engine/render/render_setup.h"
#include "engine/render/render_system.h"
#include "engine/runtime/frame_loop.h"

using namespace engine;

namespace {

constexpr int kWidgets = 300, kQuad = 48, kTexts = 40;

// The same quads and positions as the render benchmark, for both loops.
SDL_Surface* quadSurface() { return bench::makeQuadSurface(kQuad); }
std::vector<SDL_Point> quadPositions() { return bench::quadPositions(kWidgets, kQuad, 640, 1136, 7); }

Canvas* buildCanvas() {
  World::get().reset();
  SceneObject* root = World::get().createObject("Canvas", nullptr, true);
  auto* canvas = root->addComponent<Canvas>();
  root->addComponent<GraphicRaycaster>();
  return canvas;
}

void buildWidgets() {
  Canvas* canvas = buildCanvas();
  auto sprite = Sprite::fromTexture(Texture::fromSurface(quadSurface(), "quad"));
  for (const SDL_Point& p : quadPositions()) {
    SceneObject* o = World::get().createObject("Widget", canvas->sceneObject(), true);
    UIRect* r = o->rect();
    r->setAnchorMin({0, 1});
    r->setAnchorMax({0, 1});
    r->setPivot({0, 1});
    r->setAnchoredPosition({static_cast<float>(p.x), -static_cast<float>(p.y)});
    r->setSizeDelta({kQuad, kQuad});
    o->addComponent<Image>()->setSprite(sprite);
    if (o->instanceId() % 3 == 0) o->addComponent<Button>();
  }
}

void runCanvasFrames(benchmark::State& state, const char* backend) {
  if (!installInput("scripted") || !installRenderer({backend}) || !installCanvas()) {
    state.SkipWithError("cannot install the input, the renderer or the canvas");
    return;
  }
  buildWidgets();
  for (int i = 0; i < 3; ++i) FrameLoop::get().runFrame(1.0f / 60);
  auto* sdl = dynamic_cast<SdlRenderDevice*>(RenderSystem::get().device());
  DrawCounts before = sdl ? sdl->drawCounts() : DrawCounts{};
  for (auto _ : state) FrameLoop::get().runFrame(1.0f / 60);
  if (sdl) bench::reportDrawCounts(state, before, sdl->drawCounts());
  state.counters["widgets"] = kWidgets;
  World::get().reset();
  uninstallRenderer();
  uninstallInput();
}

void BM_CanvasFrameSoftware(benchmark::State& state) { runCanvasFrames(state, "software"); }

// The floor: the same quads, each copied by SDL_RenderCopy from a texture in the renderer's
// native format, with the same software renderer.
void BM_FloorSdlRenderCopyNative(benchmark::State& state) {
  bench::BareSdlQuads loop(640, 1136, kQuad, quadPositions());
  for (auto _ : state) loop.frame();
  state.counters["widgets"] = kWidgets;
  state.SetLabel(bench::kFloorLabel);
}

// 40 texts (English and Chinese) meshed as a draw would; `change` rewrites every text per frame.
void runTextFrames(benchmark::State& state, bool change) {
  Canvas* canvas = buildCanvas();
  if (!GlyphCache::get().available()) {
    state.SkipWithError("no fonts");
    return;
  }
  std::vector<Text*> texts;
  for (int i = 0; i < kTexts; ++i) {
    SceneObject* o = World::get().createObject("Text", canvas->sceneObject(), true);
    o->rect()->setSizeDelta({300, 60});
    auto* t = o->addComponent<Text>();
    t->setFontSize(24);
    t->setText("Level " + std::to_string(i) + " · 第 " + std::to_string(i) + " 关");
    texts.push_back(t);
  }
  auto meshAll = [&] { canvas->forEachDrawnGraphic([](Graphic& g, const std::optional<Rect>&) { g.mesh(); }); };
  meshAll();
  std::uint64_t glyphs = GlyphCache::get().rasterisedCount();
  std::uint64_t compositions = 0;
  for (Text* t : texts) compositions += t->compositionCount();
  long frame = 0;
  for (auto _ : state) {
    if (change)
      for (Text* t : texts) t->setText("Score " + std::to_string(frame % 1000) + " · 分数");
    meshAll();
    ++frame;
  }
  std::uint64_t composed = 0;
  for (Text* t : texts) composed += t->compositionCount();
  auto perFrame = [&](std::uint64_t n) { return static_cast<double>(n) / static_cast<double>(std::max(1L, frame)); };
  state.counters["glyphs_rasterised_per_frame"] = perFrame(GlyphCache::get().rasterisedCount() - glyphs);
  state.counters["texts_composed_per_frame"] = perFrame(composed - compositions);
  World::get().reset();
}

void BM_TextFrameUnchanged(benchmark::State& state) { runTextFrames(state, false); }
void BM_TextFrameChanging(benchmark::State& state) { runTextFrames(state, true); }

}  // namespace

BENCHMARK(BM_CanvasFrameSoftware)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorSdlRenderCopyNative)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFrameUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFrameChanging)->Unit(benchmark::kMicrosecond);
