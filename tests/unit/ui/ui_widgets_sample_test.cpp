// The widgets sample scene played end to end by its walkthrough, with the game's input module
// and the scheduler pass the director normally runs at the end of every frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../engine/sample_boot.h"
#include "core/schedule.h"
#include "engine/canvas/canvas_setup.h"
#include "engine/input/input_setup.h"
#include "engine/object/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/pointer/event_system.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/render/render_setup.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/script.h"
#include "engine/runtime/time.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "ui/drag_manager.h"
#include "ui/ot_input_module.h"
#include "ui/ot_page_view.h"
#include "ui/ot_widgets_install.h"
#include "framework_reset.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

const std::string kWalkthrough = std::string(OT_TEST_DATA) + "/../walkthroughs/WidgetsSample.script";

class WidgetsSample : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    Status assets = enginetest::useRealAssets();
    ASSERT_TRUE(assets) << assets.error();
    ASSERT_TRUE(installRenderer({"software"}));
    ASSERT_TRUE(enginetest::installScriptedPointer());
    ASSERT_TRUE(installCanvas());
    ASSERT_TRUE(installWidgets());
    schedulerHook_ = FrameLoop::get().addHook(FramePhase::EndOfFrame, "scheduler",
                                              [] { OTSchedule::SP().Update(Time::deltaTime()); });
    Status loaded = SceneManager::loadSceneNow("WidgetsSample");
    ASSERT_TRUE(loaded) << loaded.error();
    SceneObject* events = World::get().createObject("EventSystem");
    events->addComponent<EventSystem>();
    events->addComponent<OTInputModule>();
    dir_ = fs::temp_directory_path() / ("ot_widgets_sample_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    FrameLoop::get().removeHook(schedulerHook_);
    resetFrameworkForTests();
    fs::remove_all(dir_);
  }

  int schedulerHook_ = 0;
  fs::path dir_;
};

TEST_F(WidgetsSample, TheWalkthroughPlaysTheButtonThePagesAndBothDrops) {
  std::ifstream in(kWalkthrough);
  ASSERT_TRUE(in) << kWalkthrough;
  std::stringstream text;
  text << in.rdbuf();
  // Screenshots go to a folder of the test's own.
  std::string body = std::regex_replace(text.str(), std::regex(R"(screenshot (\S+))"), "screenshot " + dir_.string() + "/$1");
  auto script = parseScript(body, kWalkthrough);
  ASSERT_TRUE(script) << script.error();
  ScriptRunner runner(std::move(script.value()));
  for (int i = 0; i < 2000 && runner.step(); ++i) FrameLoop::get().runFrame(1.0f / 60);
  ASSERT_TRUE(runner.finished()) << (runner.failed() ? runner.failure() : "the script did not finish");
  EXPECT_TRUE(fs::exists(dir_ / "widgets_4_key_accepted.png"));

  auto* pages = World::get().findByPath("Canvas/Pages")->getComponent<OTPageView>();
  EXPECT_EQ(pages->totalPage(), 2);
  EXPECT_EQ(pages->currentPage(), 1);
  EXPECT_EQ(DragManager::SP().CurrentDrag(), nullptr);
}

}  // namespace
