// The SDL render device's fast path and the textures' pixels: quads that are rectangles are
// copied or filled and look as their triangles do, screenshots keep their colours, textures
// hand their pixels to the software device and get them back, and a window on a machine
// without a GPU is drawn in software without loading OpenGL.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/quad_rectangle.h"
#include "engine/render/render_hardware.h"
#include "engine/render/render_setup.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/svg_cache.h"
#include "engine/render/texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/engine_reset.h"

using namespace engine;

namespace {

// A target of the screen's own shape (3:4), so it has no bars.
constexpr int kWidth = 96, kHeight = 128;

// 40 x 40, every texel different and the alpha uneven, so a wrong texel, a flip, a swapped
// channel or a lost alpha all show.
std::shared_ptr<Texture> patternTexture() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<Uint8>(x * 6);
      p[1] = static_cast<Uint8>(y * 6);
      p[2] = static_cast<Uint8>(200 - x * 2);
      p[3] = static_cast<Uint8>(x < 5 || y < 5 ? 90 : 230);
    }
  return Texture::fromSurface(s, "pattern");
}

// A quad of `rect` (screen pixels, origin bottom left) with the corners in the order given by
// `order` (indices into bottom-left, bottom-right, top-right, top-left) and texture
// coordinates u0..u1 left to right, v top to bottom.
std::vector<Vertex> quad(Rect r, Color c, float u0 = 0, float u1 = 1, std::vector<int> order = {0, 1, 2, 3}) {
  Vertex corners[4] = {{{r.x, r.y}, c, {u0, 1}},
                       {{r.xMax(), r.y}, c, {u1, 1}},
                       {{r.xMax(), r.yMax()}, c, {u1, 0}},
                       {{r.x, r.yMax()}, c, {u0, 0}}};
  std::vector<Vertex> out;
  for (int i : order) out.push_back(corners[i]);
  return out;
}

TEST(QuadRectangle, RecognisesRectanglesInAnyCornerOrderAndNothingElse) {
  const Color white = Color::white();
  std::vector<Vertex> rect = quad({10, 20, 30, 40}, white);
  std::vector<Vertex> turned = rect;
  for (auto& v : turned) v.position = {v.position.x + (v.position.y - 20) * 0.5f, v.position.y};
  std::vector<Vertex> twoColours = rect;
  twoColours[2].color = Color{1, 0, 0, 1};
  std::vector<Vertex> rotatedUv = rect;
  std::swap(rotatedUv[1].uv, rotatedUv[3].uv);
  std::vector<Vertex> noisy = rect;
  noisy[1].position.y += 1e-5f;  // what a transform leaves on a corner
  struct Case {
    const char* what;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    bool rectangle;
  } cases[] = {
      {"bottom-left, bottom-right, top-right, top-left", rect, {0, 1, 2, 0, 2, 3}, true},
      {"bottom-left, top-left, top-right, bottom-right", quad({10, 20, 30, 40}, white, 0, 1, {0, 3, 2, 1}),
       {0, 1, 2, 0, 2, 3}, true},
      {"split along the other diagonal", rect, {0, 1, 3, 1, 2, 3}, true},
      {"triangles listed the other way round", rect, {2, 3, 0, 0, 1, 2}, true},
      {"float noise on a corner", noisy, {0, 1, 2, 0, 2, 3}, true},
      {"sheared", turned, {0, 1, 2, 0, 2, 3}, false},
      {"corners of two colours", twoColours, {0, 1, 2, 0, 2, 3}, false},
      {"texture turned a quarter", rotatedUv, {0, 1, 2, 0, 2, 3}, false},
      {"triangles sharing a side, not the diagonal", rect, {0, 1, 2, 1, 2, 3}, false},
      {"a degenerate triangle", rect, {0, 0, 2, 0, 2, 3}, false},
      {"an index past the vertices", rect, {0, 1, 2, 0, 2, 4}, false},
  };
  for (const Case& c : cases) {
    auto r = quadRectangle(c.vertices, c.indices.data());
    ASSERT_EQ(r.has_value(), c.rectangle) << c.what;
    if (!r) continue;
    EXPECT_NEAR(r->left, 10, 1e-3f) << c.what;
    EXPECT_NEAR(r->right, 40, 1e-3f) << c.what;
    EXPECT_NEAR(r->bottom, 20, 1e-3f) << c.what;
    EXPECT_NEAR(r->top, 60, 1e-3f) << c.what;
    EXPECT_EQ(r->uLeft, 0) << c.what;
    EXPECT_EQ(r->uRight, 1) << c.what;
    EXPECT_EQ(r->vBottom, 1) << c.what;
    EXPECT_EQ(r->vTop, 0) << c.what;
  }
}

// What SDL_RenderGeometry draws for the same triangles on a bare software renderer of the
// same size and format, over the same background: the picture before rectangles were copied.
SDL_Surface* drawnAsTriangles(const Texture* texture, const std::vector<Vertex>& vertices, BlendMode blend,
                              Color background) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_SetRenderDrawColor(r, background.r8(), background.g8(), background.b8(), 255);
  SDL_RenderClear(r);
  SDL_Texture* tex = nullptr;
  if (texture) {
    SDL_Surface* pixels = texture->copyPixels();
    tex = SDL_CreateTextureFromSurface(r, pixels);
    SDL_FreeSurface(pixels);
  }
  SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (tex) SDL_SetTextureBlendMode(tex, mode);
  SDL_SetRenderDrawBlendMode(r, mode);
  std::vector<SDL_Vertex> sdl;
  for (const Vertex& v : vertices)
    sdl.push_back({{v.position.x, kHeight - v.position.y}, {v.color.r8(), v.color.g8(), v.color.b8(), v.color.a8()}, {v.uv.x, v.uv.y}});
  SDL_RenderGeometry(r, tex, sdl.data(), static_cast<int>(sdl.size()), kQuadIndices, 6);
  SDL_RenderFlush(r);
  SDL_Surface* out = SDL_ConvertSurfaceFormat(target, SDL_PIXELFORMAT_RGBA32, 0);
  if (tex) SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
  return out;
}

// Pixels with a channel off by more than 8. SDL's blitters and its triangle filler round the
// blend differently (a few levels), and its triangles slip by one texel inside a quad (a row
// or column drawn twice, the last one dropped) where the pattern steps by 6; a wrong edge,
// flip, colour or alpha is off by far more.
int differingPixels(SDL_Surface* a, SDL_Surface* b) {
  int n = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
      auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
      for (int c = 0; c < 3; ++c)
        if (std::abs(pa[c] - pb[c]) > 8) {
          ++n;
          break;
        }
    }
  return n;
}

class SdlDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { resetEngineForTests(); }
  void TearDown() override { resetEngineForTests(); }
  static SdlRenderDevice& device() { return dynamic_cast<SdlRenderDevice&>(*RenderSystem::get().device()); }
};

TEST_F(SdlDeviceTest, RectanglesAreCopiedOrFilledAndLookAsTheirTrianglesDo) {
  auto pattern = patternTexture();
  auto plain = Texture::solid(8, 8, Color{0.8f, 0.6f, 0.4f, 0.8f});
  auto opaque = Texture::solid(8, 8, Color{0.2f, 0.9f, 0.5f, 1});
  const Color background{0.2f, 0.4f, 0.6f, 1};
  const Color white = Color::white();
  struct Case {
    const char* what;
    std::shared_ptr<Texture> texture;  // null: a plain rectangle
    std::vector<Vertex> vertices;
    BlendMode blend;
  } cases[] = {
      {"texture at whole pixels", pattern, quad({10, 20, 40, 40}, white), BlendMode::Alpha},
      {"texture at fractions of a pixel", pattern, quad({10.4f, 20.7f, 39.6f, 40.5f}, white), BlendMode::Alpha},
      {"texture twice its size", pattern, quad({5, 5, 80, 80}, white), BlendMode::Alpha},
      {"texture shrunk", pattern, quad({30, 30, 30, 30}, white), BlendMode::Alpha},
      {"texture tinted and half transparent", pattern, quad({10, 20, 40, 40}, {1, 0.5f, 0.25f, 0.5f}), BlendMode::Alpha},
      {"texture mirrored", pattern, quad({10, 20, 40, 40}, white, 1, 0), BlendMode::Alpha},
      {"texture added", pattern, quad({10, 20, 40, 40}, white), BlendMode::Additive},
      {"corners in the order UI meshes once used", pattern, quad({10, 20, 40, 40}, white, 0, 1, {0, 3, 2, 1}),
       BlendMode::Alpha},
      {"one-colour texture stretched and tinted", plain, quad({3, 9, 70, 50}, {0.5f, 1, 1, 0.75f}), BlendMode::Alpha},
      {"one-colour texture stretched and added", plain, quad({3, 9, 70, 50}, white), BlendMode::Additive},
      {"opaque texture stretched", opaque, quad({3, 9, 70, 50}, white), BlendMode::Alpha},
      {"plain colour, half transparent", nullptr, quad({12.5f, 7.25f, 50, 33}, {1, 0, 0, 0.5f}), BlendMode::Alpha},
      {"plain colour, added", nullptr, quad({12, 7, 50, 33}, {0, 0.5f, 0, 1}), BlendMode::Additive},
      {"plain colour, opaque", nullptr, quad({12, 7, 50, 33}, {0.3f, 0.6f, 0.9f, 1}), BlendMode::Alpha},
  };
  ASSERT_TRUE(installRenderer({"software", kWidth, kHeight}));
  for (const Case& c : cases) {
    const Texture* tex = c.texture.get();
    DrawCounts before = device().drawCounts();
    device().beginFrame();
    device().clear(background);
    device().drawMesh(tex, c.vertices, kQuadIndices, c.blend);
    device().endFrame();
    DrawCounts after = device().drawCounts();
    EXPECT_EQ(after.copies - before.copies, tex ? 1 : 0) << c.what;
    EXPECT_EQ(after.fills - before.fills, tex ? 0 : 1) << c.what;
    EXPECT_EQ(after.geometryCalls, before.geometryCalls) << c.what;

    auto drawn = device().readPixels();
    ASSERT_TRUE(drawn) << drawn.error();
    SDL_Surface* expected = drawnAsTriangles(tex, c.vertices, c.blend, background);
    EXPECT_EQ(differingPixels(drawn.value(), expected), 0) << c.what;
    SDL_FreeSurface(expected);
    SDL_FreeSurface(drawn.value());
  }
}

// The colour at a target pixel (origin top left) of a screenshot.
SDL_Color pixelAt(SDL_Surface* s, int x, int y) {
  auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST_F(SdlDeviceTest, ScreenshotsKeepExactColoursAndAlphaOverTheBackground) {
  ASSERT_TRUE(installRenderer({"software", kWidth, kHeight}));
  auto texture = Texture::solid(8, 8, Color{200 / 255.0f, 100 / 255.0f, 50 / 255.0f, 1});
  device().beginFrame();
  device().drawMesh(texture.get(), quad({0, 0, 8, 8}, Color::white()), kQuadIndices, BlendMode::Alpha);
  device().drawMesh(nullptr, quad({20, 0, 8, 8}, {0, 0, 1, 0.5f}), kQuadIndices, BlendMode::Alpha);
  device().drawMesh(nullptr, quad({40, 0, 8, 8}, {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1}), kQuadIndices,
                    BlendMode::None);
  device().endFrame();
  auto shot = device().readPixels();
  ASSERT_TRUE(shot) << shot.error();
  struct Probe {
    const char* what;
    int x;
    SDL_Color expected;
  } probes[] = {
      {"opaque texture", 4, {200, 100, 50, 255}},
      {"half-transparent blue fill over black", 24, {0, 0, 128, 255}},
      {"fill without blending", 44, {10, 20, 30, 255}},
  };
  for (const Probe& p : probes) {
    SDL_Color got = pixelAt(shot.value(), p.x, kHeight - 4);
    EXPECT_EQ(got.r, p.expected.r) << p.what;
    EXPECT_EQ(got.g, p.expected.g) << p.what;
    EXPECT_NEAR(got.b, p.expected.b, 1) << p.what;
  }
  SDL_FreeSurface(shot.value());
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch, static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

TEST_F(SdlDeviceTest, TexturesHandTheirPixelsToTheSoftwareDeviceAndGetThemBack) {
  auto texture = patternTexture();
  SDL_Surface* original = texture->copyPixels();
  ASSERT_NE(texture->pixels(), nullptr);

  ASSERT_TRUE(installRenderer({"software", kWidth, kHeight}));
  device().beginFrame();
  device().drawMesh(texture.get(), quad({0, 0, 40, 40}, Color::white()), kQuadIndices, BlendMode::Alpha);
  device().endFrame();
  EXPECT_EQ(texture->pixels(), nullptr) << "the device's copy is the only one";
  SDL_Surface* held = texture->copyPixels();
  EXPECT_TRUE(samePixels(held, original)) << "read back from the device";

  // The grey copy is made from the pixels the device holds: luma, alpha kept.
  auto grey = texture->greyCopy();
  ASSERT_TRUE(grey);
  SDL_Surface* greyPixels = grey->copyPixels();
  auto argb = [](SDL_Surface* s, int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; };
  Uint32 o = argb(original, 30, 20), g = argb(greyPixels, 30, 20);
  Uint32 luma = (299 * ((o >> 16) & 0xff) + 587 * ((o >> 8) & 0xff) + 114 * (o & 0xff) + 500) / 1000;
  EXPECT_EQ(g, (o & 0xff000000u) | luma << 16 | luma << 8 | luma);

  // A texture destroyed while the device holds it leaves nothing behind to draw or free.
  auto passing = patternTexture();
  device().drawMesh(passing.get(), quad({0, 0, 40, 40}, Color::white()), kQuadIndices, BlendMode::Alpha);
  passing.reset();

  uninstallRenderer();
  ASSERT_NE(texture->pixels(), nullptr) << "the closing device gives the pixels back";
  SDL_Surface* back = texture->copyPixels();
  EXPECT_TRUE(samePixels(back, original));
  for (SDL_Surface* s : {original, held, greyPixels, back})
    if (s) SDL_FreeSurface(s);
}

// A loaded texture decodes its pixels when first drawn; a file that no longer decodes then is
// reported once with the file and the reason, and the texture draws nothing.
TEST_F(SdlDeviceTest, ATextureWhoseFileFailsToDecodeWhenDrawnIsReportedAndDrawsNothing) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("ot_late_decode_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto write = [](const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes; };
  auto svg = [](int w) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"30\"><rect width=\"100%\" height=\"100%\" fill=\"red\"/></svg>";
  };
  setSvgCacheFolder((dir / "cache").string());
  SDL_Surface* pattern = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(pattern, nullptr, SDL_MapRGBA(pattern->format, 255, 0, 0, 255));
  ASSERT_EQ(IMG_SavePNG(pattern, (dir / "Pic.png").c_str()), 0);
  SDL_FreeSurface(pattern);
  std::ifstream png(dir / "Pic.png", std::ios::binary);
  const std::string pngBytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());

  struct Case {
    const char* what;
    const char* file;
    std::string before;  // the file when the texture is loaded
    std::string after;   // the file when it is first drawn (its cache entries removed)
    const char* reason;
  } cases[] = {
      {"a PNG cut short", "Pic.png", pngBytes, pngBytes.substr(0, 60), "cannot read the image"},
      {"an SVG no longer an SVG", "Pic.svg", svg(40), "<svg this is not", "cannot read the image"},
      {"an SVG of another size", "Pic.svg", svg(40), svg(20), "changed size"},
  };
  ASSERT_TRUE(installRenderer({"software", kWidth, kHeight}));
  for (const Case& c : cases) {
    const fs::path file = dir / c.file;
    write(file, c.before);
    // The second load of an SVG finds its cache entry and reads only the size.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Texture::loadFile(file.string())) << c.what;
    auto texture = Texture::loadFile(file.string());
    ASSERT_TRUE(texture) << c.what;
    EXPECT_EQ((*texture)->width(), 40) << c.what << ": the size is known before decoding";
    EXPECT_EQ((*texture)->height(), 30) << c.what;
    write(file, c.after);
    fs::remove_all(dir / "cache");

    LogCapture log;
    for (int frame = 0; frame < 2; ++frame) {
      device().beginFrame();
      device().drawMesh(texture->get(), quad({0, 0, 40, 30}, Color::white()), kQuadIndices, BlendMode::Alpha);
      device().endFrame();
    }
    EXPECT_EQ((*texture)->copyPixels(), nullptr) << c.what;
    EXPECT_EQ((*texture)->greyCopy(), nullptr) << c.what;
    std::size_t reports = 0;
    for (const std::string& line : log.lines())
      reports += line.find(file.string()) != std::string::npos && line.find(c.reason) != std::string::npos;
    EXPECT_EQ(reports, 1u) << c.what << ": reported once, naming the file and the reason";
    auto shot = device().readPixels();
    ASSERT_TRUE(shot) << c.what;
    EXPECT_EQ(pixelAt(shot.value(), 20, kHeight - 15).r, 0) << c.what << ": nothing is drawn";
    SDL_FreeSurface(shot.value());
  }
  uninstallRenderer();
  fs::remove_all(dir);
}

// True when a shared library whose path contains `part` is loaded.
bool libraryLoaded(const std::string& part) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(part) != std::string::npos) return true;
  return false;
}

TEST_F(SdlDeviceTest, AWindowWithoutAGpuIsDrawnInSoftwareWithoutOpenGl) {
  if (hasGpuDriver()) GTEST_SKIP() << "this machine has a GPU driver";
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display (run under Xvfb)";
  ::setenv("SDL_VIDEODRIVER", "x11", 1);
  Status st = installRenderer({"sdl", 200, 300, "software window test", false});
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_TRUE(st) << st.error();
  EXPECT_STREQ(RenderSystem::get().device()->name(), "sdl (software)");
  SceneObject* cam = World::get().createObject("Camera");
  cam->addComponent<Camera>()->setBackgroundColor({0, 1, 0, 1});
  RenderSystem::get().renderFrame();
  EXPECT_FALSE(libraryLoaded("libGL")) << "a GL library was loaded for a software window";
  auto shot = RenderSystem::get().device()->readPixels();
  ASSERT_TRUE(shot) << shot.error();
  SDL_Color centre = pixelAt(shot.value(), 100, 150);
  EXPECT_EQ(centre.g, 255);
  EXPECT_EQ(centre.r, 0);
  SDL_FreeSurface(shot.value());
}

}  // namespace
