// One save of a full progress: 31 levels won with hints and answers, 64 achievements; the JSON
// rendering, the cipher and the atomic write with backup (fsync included).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "core/execute_mgr.h"
#include "core/schedule.h"
#include "data/user_data_manager.h"
#include "engine/platform/platform.h"

namespace {

void BM_SaveFullProgress(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() / ("ot_save_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Set before the manager starts, so that its save file lands in this process's own temporary
  // folder, where the size is read at the end.
  engine::platform::setDataFolder(folder.string());

  engine::Json table = engine::Json::array();
  auto levelId = [](int number) { return std::string("s").append(std::to_string(number)); };
  for (int i = 0; i < 31; ++i) table.push_back({{"ID", levelId(i + 1)}, {"Order", i}, {"NextID", levelId(i + 2)}});
  LevelVoCfgMgr levels;
  levels.Init(table.dump());
  auto rules = BNConfig::FromJson({{"m_Type", 1}, {"m_OpenLevelNum", 31}}, "bench").value();

  OTSchedule schedule;
  OTExecuteMgr::SP().Init(BNExecuteTag::TagMaxNum, schedule);
  BNUserDataManager progress;
  progress.UseRules(levels, rules);
  progress.Init("BenchUserData");
  // The levels and the 64 achievements are filled in before timing starts, so the loop measures
  // saving alone.
  for (const LevelVo& level : levels.LevelVoLists) {
    progress.ChangeLevelDataTip(level.ID);
    progress.ChangeLevelDataAnswer(level.ID);
    progress.ChangeLevelDataType(level.ID);
  }
  for (int id = 1; id <= 64; ++id) progress.SetAchievement(id);

  // The save is triggered by its tag through the execute manager, not by a call on progress, so
  // the timing includes that dispatch.
  for (auto _ : state) OTExecuteMgr::SP().ExecuteImmediateHandler(BNExecuteTag::SaveUserData);
  // Read before the folder goes; this file_size overload throws if the file is missing, so a run
  // that saved nothing reports no size.
  state.counters["bytes"] = static_cast<double>(fs::file_size(folder / "BenchUserData.oltra"));
  fs::remove_all(folder);
}
BENCHMARK(BM_SaveFullProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
