// "expect machine" run by the script runner between real frames, on an object with two machines.
#include <gtest/gtest.h>

#include "engine/runtime/script.h"
#include "fsm_support.h"

namespace {

using namespace engine;

class MachineScript : public fsmtest::FsmTest {};

// Runs the script a step before each frame, as the player does; its failure, or "" when it passed.
std::string runScript(const std::string& text) {
  auto script = parseScript(text, "m.script");
  if (!script) return script.error();
  ScriptRunner runner(std::move(script).value());
  while (runner.step()) FrameLoop::get().runFrame(0.1f);
  return runner.failure();
}

TEST_F(MachineScript, SeveralMachinesOnOneObjectMustBeNamed) {
  build(R"({"name": "Lock", "stateMachines": [
      {"name": "Bolt", "states": [{"name": "Shut", "transitions": {"OPEN": "Drawn"}}, {"name": "Drawn"}]},
      {"name": "Light", "states": [{"name": "Off"}]}]})");
  struct Case {
    const char* script;
    const char* failure;
  } cases[] = {
      {"frames 1\nexpect machine @Lock Bolt Shut\nexpect machine @Lock Light Off\n", ""},
      {"frames 1\nexpect machine @Lock Shut\n",
       "m.script:2: expect machine @Lock Shut: @Lock has 2 state machines, name one: Bolt (in Shut), Light (in Off)"},
      {"frames 1\nexpect machine @Lock Bolt Drawn\n",
       "m.script:2: expect machine @Lock Bolt Drawn: expected @Lock Bolt in Drawn, it is in Shut"},
  };
  for (const Case& c : cases) EXPECT_EQ(runScript(c.script), c.failure) << c.script;
}

}  // namespace
