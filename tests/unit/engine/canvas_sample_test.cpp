// The canvas sample scene end to end: loaded from its file, driven by headless scripts as a
// player would use it, and drawn by the software renderer (compared with a stored image).
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "canvas_support.h"
#include "sample_boot.h"
#include "engine/canvas/button.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/render/render_system.h"
#include "engine/runtime/script.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
const std::string kReference = std::string(OT_TEST_DATA) + "/canvas/CanvasSample.png";

// Mean absolute channel difference (0..255) of two PNG files of the same size; -1 when they
// cannot be compared.
double meanDifference(const std::string& a, const std::string& b) {
  SDL_Surface* sa = IMG_Load(a.c_str());
  SDL_Surface* sb = IMG_Load(b.c_str());
  SDL_Surface* ca = sa ? SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_Surface* cb = sb ? SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  double result = -1;
  if (ca && cb && ca->w == cb->w && ca->h == cb->h) {
    long long sum = 0;
    for (int y = 0; y < ca->h; ++y) {
      auto* ra = static_cast<const Uint8*>(ca->pixels) + y * ca->pitch;
      auto* rb = static_cast<const Uint8*>(cb->pixels) + y * cb->pitch;
      for (int x = 0; x < ca->w * 4; ++x)
        if (x % 4 != 3) sum += std::abs(ra[x] - rb[x]);
    }
    result = static_cast<double>(sum) / (static_cast<double>(ca->w) * ca->h * 3);
  }
  for (SDL_Surface* s : {sa, sb, ca, cb})
    if (s) SDL_FreeSurface(s);
  return result;
}

class CanvasSampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Status assets = enginetest::useRealAssets();
    ASSERT_TRUE(assets) << assets.error();
    ASSERT_TRUE(installRenderer({"software"}));
    ASSERT_TRUE(enginetest::installScriptedPointer());
    ASSERT_TRUE(installCanvas());
    Status loaded = SceneManager::loadSceneNow("CanvasSample");
    ASSERT_TRUE(loaded) << loaded.error();
    dir_ = fs::temp_directory_path() / ("ot_canvas_sample_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    resetEngineForTests();
    fs::remove_all(dir_);
  }
  std::string run(const std::string& text) {
    auto script = parseScript(text, "canvas.script");
    if (!script) return script.error();
    ScriptRunner runner(std::move(script.value()));
    for (int i = 0; i < 1200 && runner.step(); ++i) FrameLoop::get().runFrame(1.0f / 60);
    if (!runner.finished() && !runner.failed()) return "the script did not finish";
    return runner.failure();
  }
  template <class T>
  static T* find(const std::string& path) {
    SceneObject* o = World::get().findByPath(path);
    return o ? o->getComponent<T>() : nullptr;
  }
  fs::path dir_;
};

TEST_F(CanvasSampleTest, WidgetsReactToScriptedTapsAndDragsAndTheSceneDrawsAsExpected) {
  auto* status = find<Text>("Canvas/Panel/Status");
  auto* toggle = find<Toggle>("Canvas/Panel/Toggle");
  auto* slider = find<Slider>("Canvas/Panel/Slider");
  ASSERT_TRUE(status && toggle && slider);
  ASSERT_EQ(run("frames 2\ntap @Canvas/Panel/PlayButton\n"), "");
  EXPECT_EQ(status->text(), "Play pressed · 已开始");
  ASSERT_EQ(run("tap @Canvas/Panel/Toggle\n"), "");
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(status->text(), "Sound switched · 声音已切换");
  // The handle dragged to the middle of the panel sets the middle value.
  ASSERT_EQ(run("drag \"@Canvas/Panel/Slider/Handle Slide Area/Handle\" @Canvas/Panel/Status 0.3\n"), "");
  EXPECT_NEAR(slider->value(), 50, 2);

  std::string shot = (dir_ / "canvas.png").string();
  ASSERT_EQ(run("screenshot " + shot + "\nframes 1\n"), "");
  ASSERT_TRUE(fs::exists(shot));
  if (std::getenv("OT_UPDATE_REFERENCE")) fs::copy_file(shot, kReference, fs::copy_options::overwrite_existing);
  double diff = meanDifference(shot, kReference);
  ASSERT_GE(diff, 0) << "cannot compare " << shot << " with " << kReference;
  EXPECT_LT(diff, 1.0) << shot << " differs from " << kReference;
}

TEST_F(CanvasSampleTest, ScrollListCoastsAfterAFlingAndSnapsBackFromTheEnd) {
  auto* scroll = find<ScrollRect>("Canvas/ScrollView");
  ASSERT_TRUE(scroll);
  UIRect* content = scroll->content();
  ASSERT_TRUE(installRenderer({"null"}));  // many frames; nothing to look at
  const std::string row = "@Canvas/ScrollView/Viewport/Content/Row";
  ASSERT_EQ(run("frames 2\n"), "");

  // Pulling the first row down past the top end: it follows with resistance, then springs back.
  ASSERT_EQ(run("drag " + row + "0 @Canvas/ScrollView 0.3\n"), "");
  EXPECT_LT(content->anchoredPosition().y, -20);
  ASSERT_EQ(run("wait 1\n"), "");
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

  // A quick fling of four rows upwards keeps going after the release, then comes to rest.
  ASSERT_EQ(run("drag " + row + "4 " + row + "0 0.15\n"), "");
  float released = content->anchoredPosition().y;
  EXPECT_GT(released, 250);
  ASSERT_EQ(run("wait 4\n"), "");
  float rest = content->anchoredPosition().y;
  EXPECT_GT(rest, released + 100);
  EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
  EXPECT_LE(rest, 2400 - 540 + 0.5f);  // never left resting past the bottom end
}

}  // namespace
}  // namespace engine
