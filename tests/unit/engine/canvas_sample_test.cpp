// The canvas sample scene end to end: loaded from its file, driven by headless scripts as a
// player would use it, and drawn by the software renderer (compared with a stored image).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "canvas_support.h"
#include "image_compare.h"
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
  testsupport::ImageDifference d = testsupport::compareImages(shot, kReference);
  ASSERT_TRUE(d.problem.empty()) << d.problem;
  EXPECT_LT(d.meanError, 1.0) << shot << " differs from " << kReference;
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
