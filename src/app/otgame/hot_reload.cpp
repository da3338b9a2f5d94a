#include "hot_reload.h"

#include <iterator>
#include <utility>

#include "data/game_tables.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "game/common/bn_atlas_manager.h"

namespace otgame {

namespace {

// The error lines logged while it lives: loaders name the file, the place and the reason there,
// and the author is shown them.
class LoggedErrors {
 public:
  LoggedErrors() : id_(engine::log::addSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) lines_.push_back(line);
    })) {}
  ~LoggedErrors() { engine::log::removeSink(id_); }
  LoggedErrors(const LoggedErrors&) = delete;
  LoggedErrors& operator=(const LoggedErrors&) = delete;

  // The lines logged since the last call.
  std::vector<std::string> take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
  int id_;
};

void append(std::vector<std::string>& to, std::vector<std::string> lines) {
  to.insert(to.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

// Each table read again; false when one did not load (it keeps its records).
bool reloadTables(LoggedErrors& errors, std::vector<std::string>& problems) {
  bool all = true;
  for (const GameTable& t : GameTables()) {
    if (t.table->ReloadFromResource(t.path)) continue;
    all = false;
    auto lines = errors.take();
    // A missing file logs no error, only that there is no text.
    if (lines.empty()) lines.push_back(std::string(t.path) + ": no such file in the resource folder");
    lines.back() += " (the table keeps its records)";
    append(problems, std::move(lines));
  }
  return all;
}

}  // namespace

ReloadReport hotReload() {
  ReloadReport report;
  report.scene = engine::SceneManager::activeScene().name;
  engine::log::info("hot reload: reading the tables, the resources and scene \"" + report.scene + "\" again");
  LoggedErrors errors;
  auto previous = engine::Resources::takeCache();
  if (reloadTables(errors, report.problems)) {
    BNAtlasManager::SP().ReloadAtlases();
    auto loaded = engine::SceneManager::loadSceneNow(report.scene);
    report.restarted = loaded.ok();
  }
  append(report.problems, errors.take());
  if (!report.restarted) {
    engine::Resources::restoreCache(std::move(previous));
    engine::log::error("hot reload: \"" + report.scene + "\" keeps running as it was");
  }
  return report;
}

}  // namespace otgame
