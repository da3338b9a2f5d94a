// A frame of a canvas with 300 widgets (alpha-blended 48 x 48 images at fixed places, every
// third one a button) at 640 x 1136: layout and draw through the software renderer, against a
// bare SDL loop that draws the same quads with the same software renderer in the same run; and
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
  for (auto _ : state) FrameLoop::get().runFrame(1.0f / 60);
  state.counters["widgets"] = kWidgets;
  World::get().reset();
  uninstallRenderer();
  uninstallInput();
}

void BM_CanvasFrameSoftware(benchmark::State& state) { runCanvasFrames(state, "software"); }

// The floor: the same quads, drawn by SDL's software renderer from one vertex list.
void BM_BareSdlSoftwareQuads(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Surface* quad = quadSurface();
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, quad);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (const SDL_Point& p : quadPositions()) {
    int base = static_cast<int>(vertices.size());
    float x0 = static_cast<float>(p.x), y0 = static_cast<float>(p.y);
    float x1 = x0 + kQuad, y1 = y0 + kQuad;
    SDL_Color white{255, 255, 255, 255};
    vertices.push_back({{x0, y1}, white, {0, 1}});
    vertices.push_back({{x0, y0}, white, {0, 0}});
    vertices.push_back({{x1, y0}, white, {1, 0}});
    vertices.push_back({{x1, y1}, white, {1, 1}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    SDL_RenderFlush(renderer);
  }
  state.counters["widgets"] = kWidgets;
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(quad);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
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
BENCHMARK(BM_BareSdlSoftwareQuads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFrameUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFrameChanging)->Unit(benchmark::kMicrosecond);
