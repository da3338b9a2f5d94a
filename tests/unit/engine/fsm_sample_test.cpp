// The sample scene runs headless through its walkthrough script to its end scene, and the
// tools' views of it (graph, event check) see its three machines.
#include <fstream>

#include "engine/fsm/fsm_inspect.h"
#include "engine/object/world.h"
#include "engine/runtime/script.h"
#include "fsm_support.h"

using namespace engine;

namespace {

using Sample = fsmtest::FsmTest;

TEST_F(Sample, WalkthroughReachesTheEndScene) {
  ASSERT_TRUE(SceneManager::loadSceneNow("FsmSample"));
  auto script = loadScript(OT_TEST_ASSETS "/../tests/walkthroughs/FsmSample.script");
  ASSERT_TRUE(script) << script.error();
  ScriptRunner runner(std::move(script).value());
  bool midwayChecked = false;
  // The cap of 600 frames of 1/60 s gives the script ten seconds of game time, so a script that
  // waits forever ends the loop instead of hanging the test. Each step runs before its frame, and
  // a false return from step ends the loop early.
  for (int frame = 0; frame < 600 && runner.step(); ++frame) {
    FrameLoop::get().runFrame(1.0f / 60);
    // Halfway the lamp has counted one switching on and the level is at stage 2.
    if (!midwayChecked && SceneManager::activeScene().name == "FsmSample" && Time::time() > 0.8) {
      auto* lamp = StateMachineComponent::find(World::get().findByPath("Room/Lamp"), "Lamp");
      EXPECT_EQ(lamp->findIntVariable("switchedOn")->get<int>(), 1);
      EXPECT_EQ(FsmGlobals::findInt("BNGlobalCurStage")->get<int>(), 2);
      midwayChecked = true;
    }
  }
  EXPECT_FALSE(runner.failed()) << runner.failure();
  EXPECT_TRUE(runner.finished());
  // Without this the halfway expectations could be skipped unnoticed, since they sit behind a
  // condition on scene name and time.
  EXPECT_TRUE(midwayChecked);
  EXPECT_EQ(SceneManager::activeScene().name, "FsmSampleDone");
}

TEST_F(Sample, TheToolSeesThreeMachinesADrawableGraphAndNoProblems) {
  auto report = inspectSceneFile(OT_TEST_ASSETS "/Scenes/FsmSample.json", "FsmSample");
  // The message after << is evaluated only when the expectation fails, so problems[0] is not read
  // from an empty list.
  EXPECT_TRUE(report.problems.empty()) << report.problems[0];
  EXPECT_EQ(report.machineCount, 3u);
  // State ids carry a machine prefix such as m2, which keeps equal state names of different
  // machines apart; peripheries=2 draws a double outline in Graphviz.
  for (const char* part : {"digraph \"FsmSample\"", "label=\"Room/Door:Door\"",
                           "\"m2:Locked\" -> \"m2:Check\" [label=\"LAMP_LIT\"]",
                           "\"m0:Charging\" [label=\"Charging\", peripheries=2]"})
    EXPECT_NE(report.dot.find(part), std::string::npos) << part << "\n" << report.dot;
  // Nothing of it stays in the world.
  EXPECT_TRUE(World::get().activeScene().rootObjects().empty());
}

TEST_F(Sample, TheToolReportsLoadErrorsWithFileAndPath) {
  const std::string file = ::testing::TempDir() + "fsm_bad_scene.json";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before inspectSceneFile opens it.
  std::ofstream(file) << R"({"objects": [{"name": "A", "stateMachines": [{"states": [
      {"name": "S", "actions": [{"type": "SetInt", "variable": {"var": "missing"}}]}]}]}]})";
  auto report = inspectSceneFile(file, "Bad");
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_NE(report.problems[0].find(file + ": at /objects/0/stateMachines/0/states/0/actions/0/variable: unknown variable \"missing\""),
            std::string::npos)
      << report.problems[0];
  EXPECT_TRUE(report.dot.empty());
}

TEST_F(Sample, EventsNobodyListensToAreReportedWhereTheyAreSent) {
  auto* o = build(R"({"name": "Desk", "stateMachines": [{"states": [
      {"name": "A", "actions": [{"type": "SendEvent", "event": "TYPO", "target": "broadcast"}],
       "transitions": {"GO": "A", "FINISHED": "A"}}]}]})");
  auto problems = findUnheardEvents(collectStateMachines({o}));
  // Exactly one problem is expected: TYPO has no transition to receive it, while GO, which has a
  // transition but no sender, is not reported.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("test.json: at /stateMachines/0/states/0/actions/0/event: event \"TYPO\" is sent but no"),
            std::string::npos)
      << problems[0];
}

}  // namespace
