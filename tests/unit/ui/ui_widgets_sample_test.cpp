// The widgets sample scene played end to end by its walkthrough, with the game's input module
// and the scheduler pass the director normally runs at the end of every frame; and its page view
// losing the focus in the middle of a drag.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../engine/sample_boot.h"
#include "core/schedule.h"
#include "engine/canvas/canvas_setup.h"
#include "engine/input/input.h"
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

// The path is built from the test data folder, whose sibling folder holds the walkthroughs.
const std::string kWalkthrough = std::string(OT_TEST_DATA) + "/../walkthroughs/WidgetsSample.script";

class WidgetsSample : public ::testing::Test {
 protected:
  // Each installation is asserted, because the scene and the widgets rest on it. A failed
  // assertion skips the test body, but gtest still calls TearDown.
  void SetUp() override {
    resetFrameworkForTests();
    Status assets = enginetest::useRealAssets();
    ASSERT_TRUE(assets) << assets.error();
    ASSERT_TRUE(installRenderer({"software"}));
    ASSERT_TRUE(enginetest::installScriptedPointer());
    ASSERT_TRUE(installCanvas());
    ASSERT_TRUE(installWidgets());
    // Advances the scheduled callbacks once a frame, by that frame's own delta time. The id is
    // kept because TearDown has to take the hook out again.
    schedulerHook_ = FrameLoop::get().addHook(FramePhase::EndOfFrame, "scheduler",
                                              [] { OTSchedule::SP().Update(Time::deltaTime()); });
    Status loaded = SceneManager::loadSceneNow("WidgetsSample");
    ASSERT_TRUE(loaded) << loaded.error();
    SceneObject* events = World::get().createObject("EventSystem");
    events->addComponent<EventSystem>();
    events->addComponent<OTInputModule>();
    // The process id keeps test processes that run side by side out of each other's screenshots.
    // Tests in one process share the name, one after the other, as TearDown deletes the folder.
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
  // The script takes a step before each frame. The limit of 2000 frames, about 33 seconds of game
  // time, turns a script that waits for ever into a failure instead of a hang.
  for (int i = 0; i < 2000 && runner.step(); ++i) FrameLoop::get().runFrame(1.0f / 60);
  // Tells a script that failed, with its own message, from one that ran out of frames.
  ASSERT_TRUE(runner.finished()) << (runner.failed() ? runner.failure() : "the script did not finish");
  // The picture can exist in this folder only if the script got as far as taking it and the path
  // was rewritten.
  EXPECT_TRUE(fs::exists(dir_ / "widgets_4_key_accepted.png"));

  auto* pages = World::get().findByPath("Canvas/Pages")->getComponent<OTPageView>();
  EXPECT_EQ(pages->totalPage(), 2);
  EXPECT_EQ(pages->currentPage(), 1);
  EXPECT_EQ(DragManager::SP().CurrentDrag(), nullptr);
}

TEST_F(WidgetsSample, LosingTheFocusMidDragEndsThePageViewsDrag) {
  auto* pages = World::get().findByPath("Canvas/Pages")->getComponent<OTPageView>();
  // The path must name an object of the loaded scene that has a screen point, as both results are
  // used directly.
  auto point = [](const char* path) { return *screenPointOf(*World::get().findByPath(path)); };
  auto touch = [](InputEvent::Kind kind, Vec2 at) { Input::queueEvent({kind, 0, at, {}, KeyCode::None}); };
  for (int i = 0; i < 3; ++i) FrameLoop::get().runFrame(1.0f / 60);
  const Vec2 from = point("Canvas/Pages/SwipeRight"), to = point("Canvas/Pages/SwipeLeft");
  // A slow drag over most of the view, still held when the window loses the focus.
  touch(InputEvent::Kind::TouchDown, from);
  // One move a frame, each a fortieth of the way, so the drag takes about two thirds of a second
  // and i = 40 lands exactly on the end point. The press is queued together with the first move;
  // the input module delivers the press first, where it happened.
  for (int i = 1; i <= 40; ++i) {
    touch(InputEvent::Kind::TouchMove, from + (to - from) * (static_cast<float>(i) / 40));
    FrameLoop::get().runFrame(1.0f / 60);
  }
  // Without a running drag the checks after the focus loss would pass with nothing to end.
  ASSERT_TRUE(pages->dragging());
  Input::queueEvent({InputEvent::Kind::FocusLost, 0, {}, {}, KeyCode::None});
  FrameLoop::get().runFrame(1.0f / 60);
  EXPECT_FALSE(pages->dragging());
  EXPECT_EQ(pages->currentPage(), 1) << "the drag ends as a release there would";

  // The focus has to come back before the release is queued, because the input module ignores
  // input without it and the late release would then prove nothing.
  Input::queueEvent({InputEvent::Kind::FocusGained, 0, {}, {}, KeyCode::None});
  touch(InputEvent::Kind::TouchUp, to);
  // Two seconds of frames give a glide time to finish before the page is read again.
  for (int i = 0; i < 120; ++i) FrameLoop::get().runFrame(1.0f / 60);
  EXPECT_EQ(pages->currentPage(), 1) << "the later release ends nothing more";
  EXPECT_FALSE(pages->gliding());
}

}  // namespace
