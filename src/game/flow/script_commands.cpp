#include "game/flow/script_commands.h"

#include "data/ot_save_data.h"
#include "data/user_data_manager.h"
#include "engine/platform/json.h"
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

// The save file itself, not the progress in memory: what a restart would find.
engine::Result<engine::Json> readSave(const std::string& name) {
  return engine::parseJson(OTSaveData::SP().ReadData(name), name);
}

// `expect saved achievement ID`: the achievement is in the save's list exactly once.
engine::ScriptRunner::Outcome expectSavedAchievement(const std::string& name, const std::string& idText) {
  const int id = std::stoi(idText);
  auto json = readSave(name);
  long times = 0;
  if (json && json.value().contains("Achievements") && json.value()["Achievements"].is_array())
    for (const engine::Json& earned : json.value()["Achievements"]) times += earned.is_number_integer() && earned.get<int>() == id;
  if (times != 1)
    return {engine::Error{"expected the save " + name + " to hold achievement " + idText + " once; it holds it " +
                          std::to_string(times) + " times"},
            {}};
  return {};
}

engine::ScriptRunner::Outcome expectSavedCommand(const engine::ScriptLine& line) {
  const std::string name = BNUserDataManager::SP().DataName();
  if (line.words[2] == "achievement") return expectSavedAchievement(name, line.words[3]);
  const std::string& levelID = line.words[2];
  const std::string& wanted = line.words[3];
  auto json = readSave(name);
  engine::Json level = engine::Json::object();
  if (json && json.value().contains("Levels") && json.value()["Levels"].contains(levelID))
    level = json.value()["Levels"][levelID];
  const bool hint = level.value("IsTip", false), answer = level.value("IsAnswer", false);
  const bool holds = wanted == "hint" ? hint : wanted == "answer" ? answer : !hint && !answer;
  if (!holds)
    return {engine::Error{"expected the save " + name + " to hold " +
                          (wanted == "nothing" ? "neither hint nor answer" : "the " + wanted) + " of " + levelID +
                          " unlocked; it holds hint " + (hint ? "unlocked" : "locked") + ", answer " +
                          (answer ? "unlocked" : "locked")},
            {}};
  return {};
}

constexpr const char* kExpectProgress = "expect progress";
constexpr const char* kExpectSaved = "expect saved";

}  // namespace

void registerGameScriptCommands() {
  engine::ScriptRunner::registerCommand(kExpectProgress, expectProgressCommand);
  engine::ScriptRunner::registerCommand(kExpectSaved, expectSavedCommand);
}
