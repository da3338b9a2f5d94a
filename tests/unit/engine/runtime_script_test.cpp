/*
 * Checks the script language that plays the game unattended, from text to effect. parseScript
 * turns a text into options, set-up lines and commands, or into an error that names the source and
 * line. A ScriptRunner takes the parsed script over, and its step is called before each frame:
 * true asks for another frame, false means that the script has finished or failed. The parsing
 * tests work on strings alone, while the run tests use the real frame loop, world and scene
 * manager, which are shared, so those tests reset the engine themselves.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/object/world.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/script.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/engine_reset.h"

using namespace engine;

namespace {

// Option and unlock lines are kept apart for the run's start; pointer targets are objects, a
// layer's references or coordinates, in any mix.
TEST(ScriptParse, OptionsSetupCommandsAndComments) {
  auto s = parseScript(
      "# walkthrough\noption --level s1\nunlock s2\noption --ads debug\n\nwait 0.5\ntap 320 568  # centre\n"
      "tap @Room/Door\ndrag @Bag/Item0 @Room/Lock 0.4\nlog \"hello world\" again\nexpect object @Room/Door inactive\n"
      "tap world -1.5 2\ntap @Room/Door 0.25\ndrag 10 20 @Room/Lock\ndrag bag:1001 300.5 400 0.6\n"
      "expect bag 1001 0\nexpect machine @Room/Door Lid Open\nexpect stage 2\n",
      "w.script");
  ASSERT_TRUE(s.ok()) << s.error();
  // The option lines are joined in order into one list of arguments, although an unlock line
  // stands between them.
  EXPECT_EQ(s->options, (std::vector<std::string>{"--level", "s1", "--ads", "debug"}));
  ASSERT_EQ(s->setup.size(), 1u);
  EXPECT_EQ(s->setup[0].words, (std::vector<std::string>{"unlock", "s2"}));
  ASSERT_EQ(s->commands.size(), 13u);
  // Comments, blank lines, options and set-up lines count towards the number, so the first
  // command, on the sixth line, is number 6 and not 1.
  EXPECT_EQ(s->commands[0].number, 6);
  // The comment at the end of the line is cut off and adds no words.
  EXPECT_EQ(s->commands[1].words, (std::vector<std::string>{"tap", "320", "568"}));
  // Quotes keep "hello world" together as one word and are themselves removed.
  EXPECT_EQ(s->commands[4].words, (std::vector<std::string>{"log", "hello world", "again"}));
}

TEST(ScriptParse, ErrorsNameTheLine) {
  // A message is searched for inside the error, so rows that begin with "s:1:" pin the line as
  // well and the shorter ones only the reason. The nan, inf and 1e308 rows are there because C's
  // number parsing reads all three as valid doubles, and a command must still refuse them.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"wait\n", "s:1: wait: wrong number of arguments"},
      {"wait soon\n", "s:1: wait soon: wait takes seconds: a number from 0 to 86400, got \"soon\""},
      {"wait nan\n", "s:1: wait nan: wait takes seconds"},
      {"wait inf\n", "wait takes seconds"},
      {"wait -1\n", "wait takes seconds"},
      {"wait 1e308\n", "wait takes seconds"},
      {"frames 9223372036854775807\n", "s:1: frames 9223372036854775807: frames takes a whole number of frames"},
      {"frames 1e30\n", "frames takes a whole number of frames"},
      {"frames 0.9\n", "frames takes a whole number of frames"},
      {"frames -1\n", "frames takes a whole number of frames"},
      {"tap 1 2 nan\n", "tap takes X Y"},
      {"tap @A 1e308\n", "tap takes X Y"},
      {"tap nan 2\n", "tap takes X Y"},
      {"tap world inf 2\n", "tap takes X Y"},
      {"tap 1e300 2\n", "tap takes X Y"},
      {"drag @A @B nan\n", "drag takes FROM TO [SECONDS]"},
      {"drag @A @B 1e308\n", "drag takes FROM TO [SECONDS]"},
      {"drag @A nan 3\n", "drag takes FROM TO [SECONDS]"},
      {"frames 2\noption --mouse\n", "s:2: option --mouse: option lines must come before"},
      {"jump 3\n", "unknown command \"jump\""},
      {"tap Door\n", "tap takes X Y, @Path or world X Y"},
      {"drag @A B\n", "drag takes FROM TO [SECONDS]"},
      {"drag @A 10\n", "drag takes FROM TO [SECONDS]"},
      {"drag bag:7 @B soon\n", "drag takes FROM TO [SECONDS]"},
      {"tap @A -1\n", "tap takes X Y, @Path or world X Y"},
      {"tap world 1 two\n", "tap takes X Y, @Path or world X Y"},
      {"tap 1 2 3 4\n", "tap takes X Y, @Path or world X Y"},
      {"expect bag 7\n", "expect takes"},
      {"expect bag seven 1\n", "expect bag takes an item id"},
      {"expect machine Door Open\n", "expect takes"},
      {"frames 1\nunlock s2\n", "s:2: unlock s2: unlock must come before the first command"},
      {"unlock\n", "wrong number of arguments for \"unlock\""},
      {"key home\n", "the only key is \"back\""},
      {"focus away\n", "focus takes lost or gained"},
      {"pause\n", "wrong number of arguments for \"pause\""},
      {"pause yes\n", "pause takes on or off"},
      {"expect object @A visible\n", "expect takes"},
      {"expect progress s1 done\n", "expect takes"},
      {"reload many\n", "reload takes a number of loads"},
      {"reload -1\n", "reload takes a number of loads"},
  };
  for (auto& c : cases) {
    auto s = parseScript(c.text, "s");
    // Leaves the test at the first text that is wrongly accepted, since only a failed parse has an
    // error to read.
    ASSERT_FALSE(s.ok()) << c.text;
    EXPECT_NE(s.error().find(c.message), std::string::npos) << s.error();
  }
}

// Runs the script one step before each frame, as the player does; returns the frames run.
int runScript(ScriptRunner& runner) {
  // A step that returns false runs no frame after it, so commands that finish at once at the
  // script's end add nothing to the count.
  int frames = 0;
  while (runner.step()) {
    FrameLoop::get().runFrame(0.1f);
    ++frames;
  }
  return frames;
}

TEST(ScriptRun, WaitsFramesAndFailingExpectations) {
  resetEngineForTests();
  World::get().reset("Here");
  auto s = parseScript("frames 3\nwait 0.5\nexpect scene Here\nexpect scene Elsewhere\nlog never\n", "run.script");
  ASSERT_TRUE(s.ok());
  ScriptRunner runner(std::move(s).value());
  // `frames 3` takes 3 frames and `wait 0.5` takes 5 more. The total of 8 shows that the expect
  // lines take no frame of their own.
  EXPECT_EQ(runScript(runner), 8) << "3 frames, then 0.5 s at 0.1 s a frame";
  ASSERT_TRUE(runner.failed());
  // The failure repeats the source, the line number and the command before the reason, so it can
  // be found in the script without a log.
  EXPECT_EQ(runner.failure(), "run.script:4: expect scene Elsewhere: expected scene Elsewhere, the active scene is Here");
  resetEngineForTests();
}

TEST(ScriptRun, ReloadLoadsTheActiveSceneAgainOnceAFrame) {
  resetEngineForTests();
  namespace fs = std::filesystem;
  const fs::path scenes = fs::temp_directory_path() / ("ot_reload_" + std::to_string(::getpid()));
  fs::create_directories(scenes);
  // The temporary stream closes at the end of the statement, so the scene file is complete before
  // it is loaded.
  std::ofstream(scenes / "Room.json") << R"({"objects": [{"name": "Door"}]})";
  SceneManager::setSceneFolder(scenes.string());
  ASSERT_TRUE(SceneManager::loadSceneNow("Room"));
  int loads = 0;
  // Subscribed after the first load of Room, so that load is not counted and the total is that of
  // the reload command alone.
  SceneManager::subscribeActiveSceneChanged([&](const SceneInfo&, const SceneInfo& next) {
    if (next.name == "Room") ++loads;
  });

  // `reload 0` is valid and does nothing: it adds neither a load nor a frame to the 3 expected
  // below.
  auto s = parseScript("reload 3\nexpect scene Room\nreload 0\n", "reload.script");
  ASSERT_TRUE(s.ok()) << s.error();
  ScriptRunner runner(std::move(s).value());
  EXPECT_EQ(runScript(runner), 3);
  EXPECT_TRUE(runner.finished()) << runner.failure();
  EXPECT_EQ(loads, 3);
  EXPECT_EQ(World::get().activeScene().rootObjects().size(), 1u) << "each load replaces the scene's objects";

  // Makes a world whose scene name has no file in the scene folder. The runner then fails in its
  // first step, before a frame runs.
  World::get().reset("Nowhere");
  ScriptRunner noFile(parseScript("reload 1\n", "reload.script").value());
  EXPECT_FALSE(noFile.step());
  EXPECT_EQ(noFile.failure(), "reload.script:1: reload 1: the active scene Nowhere has no scene file");
  // The scene folder is a shared setting, so the engine is reset before the folder it names is
  // deleted.
  resetEngineForTests();
  fs::remove_all(scenes);
}

TEST(ScriptRun, CommandsOfLayersNotInstalledFailClearly) {
  // The parser knows the command whether or not a layer provides it. Whether it can be carried out
  // is decided when the runner reaches it.
  auto s = parseScript("screenshot out.png\n", "x.script");
  ASSERT_TRUE(s.ok());
  // With the command installed, the step would try to take a screenshot and there would be no
  // failure to look at.
  if (ScriptRunner::hasCommand("screenshot")) GTEST_SKIP() << "a layer provides it in this build";
  ScriptRunner runner(std::move(s).value());
  EXPECT_FALSE(runner.step());
  EXPECT_NE(runner.failure().find("x.script:1"), std::string::npos);
  EXPECT_NE(runner.failure().find("not available"), std::string::npos);
}

}  // namespace
