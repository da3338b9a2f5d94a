#include "game/flow/script_commands.h"

#include "data/user_data_manager.h"
#include "engine/runtime/script.h"

namespace {

// A level without a progress entry is locked.
std::string progressWord(const std::string& levelID) {
  std::optional<UserLevelData> data = BNUserDataManager::SP().GetLevelData(levelID);
  if (!data) return "locked";
  switch (data->Type) {
    case UserLevelData::Unlocked:
      return "unlocked";
    case UserLevelData::Won:
      return "won";
    default:
      return "of unknown type " + std::to_string(data->Type);
  }
}

engine::ScriptRunner::Outcome expectProgressCommand(const engine::ScriptLine& line) {
  const std::string& levelID = line.words[2];
  const std::string& wanted = line.words[3];
  const std::string actual = progressWord(levelID);
  if (actual != wanted) return {engine::Error{"expected level " + levelID + " " + wanted + ", it is " + actual}, {}};
  return {};
}

constexpr const char* kExpectProgress = "expect progress";

}  // namespace

void registerGameScriptCommands() { engine::ScriptRunner::registerCommand(kExpectProgress, expectProgressCommand); }
