// The sample scene end to end: loaded from its file, driven by a headless script, drawn by the
// software renderer and compared with the stored reference image; and the same scene in a real
// window when an X display is there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "image_compare.h"
#include "sample_boot.h"
#include "engine/input/input_setup.h"
#include "engine/object/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/render/render_setup.h"
#include "engine/render/render_system.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/script.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::string kReference = std::string(OT_TEST_DATA) + "/render/RenderSample.png";

void expectMatchesReference(const std::string& shot, double meanTolerance, double farTolerance) {
  testsupport::ImageDifference d = testsupport::compareImages(shot, kReference);
  ASSERT_TRUE(d.problem.empty()) << d.problem;
  EXPECT_LT(d.meanError, meanTolerance) << shot << " differs from " << kReference;
  EXPECT_LT(d.farPixelShare, farTolerance) << shot << " differs from " << kReference;
}

class RenderSampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Status assets = enginetest::useRealAssets();
    ASSERT_TRUE(assets) << assets.error();
    ASSERT_TRUE(enginetest::installScriptedPointer());
    dir_ = fs::temp_directory_path() / ("ot_render_sample_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    resetEngineForTests();
    fs::remove_all(dir_);
  }
  // Runs a script to its end (at most `maxFrames` frames); returns its failure or "".
  std::string runScript(const std::string& text, int maxFrames = 600) {
    auto script = parseScript(text, "sample.script");
    if (!script) return script.error();
    ScriptRunner runner(std::move(script.value()));
    for (int i = 0; i < maxFrames; ++i) {
      if (!runner.step()) break;
      FrameLoop::get().runFrame(1.0f / 60);
    }
    if (!runner.finished() && !runner.failed()) return "the script did not finish";
    return runner.failure();
  }
  fs::path dir_;
};

TEST_F(RenderSampleTest, HeadlessScriptScreenshotMatchesReference) {
  ASSERT_TRUE(installRenderer({"software"}));
  ASSERT_TRUE(SceneManager::loadSceneNow("RenderSample"));
  std::string shot = (dir_ / "sample.png").string();
  std::string failure = runScript("frames 2\nexpect object @Room/Crate active\nexpect object @Room/Hidden inactive\n"
                                  "tap @Room/Crate\nscreenshot " + shot + "\n");
  ASSERT_EQ(failure, "");
  if (std::getenv("OT_UPDATE_REFERENCE")) fs::copy_file(shot, kReference, fs::copy_options::overwrite_existing);
  expectMatchesReference(shot, 0.5, 0.001);
}

TEST_F(RenderSampleTest, ScriptErrorsNameTheLineAndTheObject) {
  ASSERT_TRUE(installRenderer({"null"}));
  ASSERT_TRUE(SceneManager::loadSceneNow("RenderSample"));
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"expect object @Room/Hidden active\n", "sample.script:1: expect object @Room/Hidden active: expected @Room/Hidden active, it is inactive"},
      {"frames 1\ntap @Room/Nothing\n", "sample.script:2: tap @Room/Nothing: no object @Room/Nothing"},
      {"tap @Room\n", "@Room has no screen point"},
      {"screenshot out.png\n", "the null renderer draws nothing"},
  };
  for (auto& c : cases) {
    std::string failure = runScript(c.script);
    EXPECT_NE(failure.find(c.message), std::string::npos) << "script " << c.script << "failure: " << failure;
  }
}

TEST_F(RenderSampleTest, WindowShowsTheSampleUnderX) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (scripts/test starts Xvfb)";
  // CTest asks for SDL's dummy video driver; this test wants the real one.
  ::unsetenv("SDL_VIDEODRIVER");
  RenderOptions options{"sdl", kDesignWidth, kDesignHeight, "render sample test", false};
  Status st = installRenderer(options);
  ASSERT_TRUE(st) << st.error();
  ASSERT_TRUE(SceneManager::loadSceneNow("RenderSample"));
  for (int i = 0; i < 3; ++i) FrameLoop::get().runFrame(1.0f / 60);
  std::string shot = (dir_ / "window.png").string();
  ASSERT_TRUE(saveScreenshotAtExit(shot));
  // A hardware renderer filters and blends a little differently from the software one.
  expectMatchesReference(shot, 3.0, 0.02);
}

}  // namespace
