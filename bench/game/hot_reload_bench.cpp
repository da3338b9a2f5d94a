// An author's hot reload (F5) of Level1 in the real player: the tables, the resources and the
// scene read again from disk, the scene built and started over. The floor, in the same run, is
// what any program must do for the same files: read the scene, the tables and the level's
// pictures and atlases from disk and parse the JSON among them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "data/game_tables.h"
#include "engine/runtime/frame_loop.h"
#include "hot_reload.h"
#include "player.h"
#include "registration.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Reads and parses what a reload of Level1 reads; returns a size so nothing is optimised away.
std::size_t plainRead(const fs::path& assets) {
  std::size_t total = 0;
  std::vector<fs::path> json{assets / "Scenes" / "Level1.json"};
  for (const GameTable& t : GameTables()) json.push_back(assets / "Resources" / (std::string(t.path) + ".json"));
  for (const auto& file : json) total += nlohmann::json::parse(readAll(file), nullptr, true, true).size();
  for (const char* folder : {"Levels/Level1", "SpriteAtlas"})
    for (const auto& entry : fs::directory_iterator(assets / "Resources" / folder))
      total += readAll(entry.path()).size();
  return total;
}

void BM_HotReloadLevel1(benchmark::State& state) {
  constexpr int kReloads = 50;
  otgame::registerPlayerLibraries();
  const fs::path dir = fs::temp_directory_path() / ("ot_hot_reload_bench_" + std::to_string(::getpid()));
  fs::create_directories(dir / "data");
  const fs::path assets = fs::path(OT_TEST_ASSETS);

  double reloadMs = 0, floorMs = 0;
  bool allRestarted = true;
  long frame = 0;
  int hook = engine::FrameLoop::get().addHook(engine::FramePhase::Input, "hot reload bench", [&] {
    // Once start-up is done and the level runs.
    if (frame++ != 3) return;
    auto start = Clock::now();
    for (int i = 0; i < kReloads; ++i) allRestarted = otgame::hotReload().restarted && allRestarted;
    reloadMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kReloads;
    start = Clock::now();
    std::size_t size = 0;
    for (int i = 0; i < kReloads; ++i) size += plainRead(assets);
    benchmark::DoNotOptimize(size);
    floorMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kReloads;
  });

  for (auto _ : state) {
    frame = 0;
    int status =
        otgame::runPlayer({"--level", "s1", "--headless", "--frames", "5", "--data-dir", (dir / "data").string()});
    if (status != 0 || !allRestarted) state.SkipWithError("a reload failed; see the player's log");
  }
  engine::FrameLoop::get().removeHook(hook);
  fs::remove_all(dir);

  state.counters["ms_per_hot_reload"] = reloadMs;
  state.counters["ms_floor_read_and_parse"] = floorMs;
  state.counters["times_floor"] = floorMs > 0 ? reloadMs / floorMs : 0;
}
BENCHMARK(BM_HotReloadLevel1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
