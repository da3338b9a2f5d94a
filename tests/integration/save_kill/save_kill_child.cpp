// save_kill_child DATA_DIR ASSETS_DIR REPORT_FD: the game's progress saved in a loop, as the game
// saves it, until the process is killed. It starts from the save in DATA_DIR (as the game does
// at start-up), then sets the level-select page to one more than the last and saves, again and
// again. Each line it writes to REPORT_FD is a save that is complete on disk:
//   start N     the progress read (or the first run written) holds page N
//   saved N     the save holding page N has been written
// A save that fails is an error: the line "failed REASON" and exit status 3.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/execute_mgr.h"
#include "core/schedule.h"
#include "data/bn_config.h"
#include "data/level_cfg.h"
#include "data/user_data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"

namespace {

int reportFd = -1;

void report(const std::string& line) {
  std::string text = line + "\n";
  // One write per line: the parent must never read half a line from a process killed mid-way.
  if (::write(reportFd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::_Exit(4);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: save_kill_child DATA_DIR ASSETS_DIR REPORT_FD\n");
    return 2;
  }
  reportFd = std::atoi(argv[3]);
  engine::log::setStderrLevel(engine::LogLevel::Warning);
  engine::Resources::setRoot(std::string(argv[2]) + "/Resources");
  auto settings = engine::ProjectSettings::load();
  if (!settings) {
    std::fprintf(stderr, "%s\n", settings.error().c_str());
    return 2;
  }
  // The game's own key, so the game itself can start from what is left.
  engine::platform::setApplicationIdentity(settings.value().applicationIdentifier, settings.value().productName);
  engine::platform::setDataFolder(argv[1]);

  LevelVoCfgMgr levels;
  if (!levels.InitFromResource("Configs/LevelCfg")) return 2;
  OTSchedule schedule;
  OTExecuteMgr::SP().Init(BNExecuteTag::TagMaxNum, schedule);
  BNUserDataManager progress;
  progress.UseRules(levels, BNConfig());
  progress.SetSaveFailureHandler([](const std::string& reason, int) {
    report("failed " + reason);
    std::_Exit(3);
  });
  progress.Init();
  report("start " + std::to_string(progress.GetPageNum()));
  for (int page = progress.GetPageNum() + 1;; ++page) {
    progress.SetPageNum(page);
    schedule.Update(0.016f);  // the deferred save runs here, in the scheduler's pass
    report("saved " + std::to_string(page));
  }
}
