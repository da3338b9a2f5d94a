// Level1 loaded again and again in one process through the real player: its script's reload
// command asks the scene manager for the level once a frame while the frame loop runs. The
// resident memory after 100 and after 1,000 loads must be the same: the floor of the growth is 0.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/runtime/frame_loop.h"
#include "engine/scene/scene_manager.h"
#include "player.h"
#include "registration.h"

namespace {

namespace fs = std::filesystem;

double residentMiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_Level1Reloads(benchmark::State& state) {
  constexpr long kFirstSample = 100, kLoads = 1000;
  otgame::registerPlayerLibraries();
  const fs::path dir = fs::temp_directory_path() / ("ot_level_bench_" + std::to_string(::getpid()));
  fs::create_directories(dir / "data");
  const fs::path script = dir / "reload.script";
  std::ofstream(script) << "option --level s1\nframes 3\nreload " << kLoads << "\nexpect scene Level1\n";

  // Loads of Level1 so far (the player's own first, then the reloads); RSS is read at the end of
  // the frame of the load counted.
  long loads = 0;
  double rssFirst = 0, rssLast = 0;
  std::chrono::steady_clock::time_point firstAt, lastAt;
  int subscription = engine::SceneManager::subscribeActiveSceneChanged(
      [&](const engine::SceneInfo&, const engine::SceneInfo& next) { loads += next.name == "Level1"; });
  long sampled = 0;
  int hook = engine::FrameLoop::get().addHook(engine::FramePhase::EndOfFrame, "level bench", [&] {
    if (loads == sampled) return;
    sampled = loads;
    if (loads == 1 + kFirstSample) rssFirst = residentMiB(), firstAt = std::chrono::steady_clock::now();
    if (loads == 1 + kLoads) rssLast = residentMiB(), lastAt = std::chrono::steady_clock::now();
  });

  for (auto _ : state) {
    loads = sampled = 0;
    int status = otgame::runPlayer({"--script", script.string(), "--data-dir", (dir / "data").string()});
    if (status != 0 || loads != 1 + kLoads) state.SkipWithError("the reload script failed; see the player's log");
  }
  engine::FrameLoop::get().removeHook(hook);
  engine::SceneManager::unsubscribeActiveSceneChanged(subscription);
  fs::remove_all(dir);

  state.counters["rss_MiB_after_100"] = rssFirst;
  state.counters["rss_MiB_after_1000"] = rssLast;
  // Floor: 0 (a load gives back what the previous one took).
  state.counters["growth_KiB_per_load"] = (rssLast - rssFirst) * 1024.0 / static_cast<double>(kLoads - kFirstSample);
  state.counters["ms_per_warm_load"] =
      std::chrono::duration<double, std::milli>(lastAt - firstAt).count() / static_cast<double>(kLoads - kFirstSample);
}
BENCHMARK(BM_Level1Reloads)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
