// Start-up with a very large save: the player's progress of N levels read back. The floor is a
// plain parse of the same JSON text into the library's own (unordered) document; ours also keeps
// the key order and maps every entry into the progress record. Growing N shows whether the load
// stays linear.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "core/execute_mgr.h"
#include "core/schedule.h"
#include "data/ot_encrypt.h"
#include "data/user_data_manager.h"
#include "engine/platform/platform.h"

namespace {

std::string progressText(int levels) {
  UserData data;
  data.IsFirst = false;
  for (int i = 0; i < levels; ++i) {
    std::string id = "s" + std::to_string(i + 1);
    data.Levels.emplace_back(id, UserLevelData{id, UserLevelData::Won, true, i % 3 == 0, i % 5});
  }
  return JsonMapper::ToJson(data);
}

void BM_PlainParseOfTheSaveText(benchmark::State& state) {
  const std::string text = progressText(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlainParseOfTheSaveText)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ReadTheSaveText(benchmark::State& state) {
  const std::string text = progressText(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(JsonMapper::ToObject<UserData>(text, "bench"));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadTheSaveText)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

// The whole start: the file read, deciphered and mapped by the progress manager.
void BM_StartWithTheSave(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() / ("ot_save_load_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  engine::platform::setDataFolder(folder.string());
  OTBytes cipher = OTEncrypt::Encrypt(std::string_view(progressText(static_cast<int>(state.range(0)))),
                                      engine::platform::applicationIdentifier());
  if (auto st = engine::writeFileAtomic((folder / "BenchUserData.oltra").string(), std::string(cipher.begin(), cipher.end()));
      !st) {
    state.SkipWithError(st.error().c_str());
    return;
  }
  OTSchedule schedule;
  OTExecuteMgr::SP().Init(BNExecuteTag::TagMaxNum, schedule);
  for (auto _ : state) {
    BNUserDataManager progress;
    progress.Init("BenchUserData");
    benchmark::DoNotOptimize(progress.Data().Levels.size());
  }
  state.SetComplexityN(state.range(0));
  fs::remove_all(folder);
}
BENCHMARK(BM_StartWithTheSave)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
