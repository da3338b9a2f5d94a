// 200 machines of 5 states each, stepping 1,000 frames of the real frame loop. Every state
// counts frames in a variable, compares the count every frame and moves on after a short wait,
// so each frame updates actions, delivers events and changes states.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/fsm/fsm_install.h"
#include "engine/fsm/state_machine_component.h"
#include "engine/object/world.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/resources.h"

namespace {

std::string machineJson() {
  std::string states;
  for (int i = 0; i < 5; ++i) {
    std::string next = "S" + std::to_string((i + 1) % 5);
    states += std::string(i ? "," : "") + R"({"name": "S)" + std::to_string(i) + R"(", "actions": [
        {"type": "AddInt", "variable": {"var": "frames"}, "add": 1, "everyFrame": true},
        {"type": "CompareInt", "value": {"var": "frames"}, "op": ">", "compareTo": 1000000, "trueEvent": "RESET", "everyFrame": true},
        {"type": "Wait", "time": 0.05, "finishEvent": "NEXT"}],
      "transitions": {"NEXT": ")" + next + R"("}})";
  }
  return R"({"name": "Machine", "stateMachines": [{"variables": {"frames": {"type": "int"}},
      "globalTransitions": {"RESET": "S0"}, "states": [)" + states + "]}]}";
}

void BM_200MachinesStep1000Frames(benchmark::State& state) {
  engine::log::setMinimumLevel(engine::LogLevel::Warning);
  engine::World::get().reset();
  engine::Time::reset();
  engine::Resources::setRoot(OT_TEST_ASSETS "/Resources");
  (void)engine::installStateMachines();
  auto json = engine::parseJson(machineJson(), "bench");
  engine::ObjectTemplate tmpl{"bench", "bench.json", json.value()};
  for (int i = 0; i < 200; ++i) (void)engine::ObjectLoader::instantiate(tmpl);
  auto& loop = engine::FrameLoop::get();
  for (auto _ : state)
    for (int f = 0; f < 1000; ++f) loop.runFrame(1.0f / 60);
  state.counters["machine_steps_per_s"] =
      benchmark::Counter(200.0 * 1000 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  engine::World::get().reset();
}
BENCHMARK(BM_200MachinesStep1000Frames)->Unit(benchmark::kMillisecond);

}  // namespace

