#include "game/flow/script_commands.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "data/bag_item_cfg.h"
#include "data/ot_save_data.h"
#include "data/user_data_manager.h"
#include "engine/object/world.h"
#include "engine/platform/json.h"
#include "engine/platform/platform.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/runtime/script.h"
#include "game/bag/bag_panel_ctrl.h"
#include "game/flow/level_scene.h"
#include "ui/ot_ui_manager.h"
#include "ui/ui_config.h"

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

// --- The bag: "bag:ITEMID" references and "expect bag" ------------------------------------

// The bag of the open level; null when no level's in-game bar is open.
BagPanelCtrl* openBag() {
  auto* ctrl = dynamic_cast<BagPanelCtrl*>(OTUIMananger::SP().GetUICtrl(BNUIConfig::BagPanel));
  return ctrl && ctrl->IsUILoaded() ? ctrl : nullptr;
}

// "1001 x1, 1002 x2", or "nothing".
std::string bagContents(const BagPanelCtrl& bag) {
  std::string list;
  for (BagItem* slot : bag.Slots())
    list += (list.empty() ? "" : ", ") + std::to_string(slot->ID()) + " x" + std::to_string(slot->PileNum());
  return list.empty() ? "nothing" : list;
}

// The bag and the item id of a script's word, or why there is none.
engine::Result<BagPanelCtrl*> bagFor(const std::string& idText, int& id) {
  // Nine digits at most, so the id fits an int before it is converted.
  if (idText.empty() || idText.size() > 9 ||
      !std::all_of(idText.begin(), idText.end(), [](unsigned char c) { return std::isdigit(c); }))
    return engine::Error{"bag items are named by their id (a whole number), got \"" + idText + "\""};
  id = std::stoi(idText);
  if (!BagItemVoCfgMgr::SP().GetConfig(id))
    return engine::Error{"no item " + idText + " in the item table (Configs/BagItemCfg)"};
  BagPanelCtrl* bag = openBag();
  if (!bag) return engine::Error{"there is no bag: no level is open"};
  return bag;
}

engine::Result<engine::SceneObject*> resolveBagSlot(const std::string& idText) {
  int id = 0;
  auto bag = bagFor(idText, id);
  if (!bag) return engine::Error{bag.error()};
  BagItem* slot = bag.value()->Item(id);
  auto slots = bag.value()->Slots();
  if (!slot || std::find(slots.begin(), slots.end(), slot) == slots.end())
    return engine::Error{"item " + idText + " is not in the bag; it holds " + bagContents(*bag.value())};
  return slot->sceneObject();
}

// The slot an object belongs to (the slot or a child of it), named by its item.
std::optional<std::string> nameBagSlot(engine::SceneObject& object) {
  BagPanelCtrl* bag = openBag();
  if (!bag) return std::nullopt;
  for (BagItem* slot : bag->Slots())
    for (engine::SceneObject* o = &object; o; o = o->parent())
      if (o == slot->sceneObject()) return std::to_string(slot->ID());
  return std::nullopt;
}

engine::ScriptRunner::Outcome expectBagCommand(const engine::ScriptLine& line) {
  int id = 0;
  auto bag = bagFor(line.words[2], id);
  if (!bag) return {engine::Error{bag.error()}, {}};
  BagItem* slot = bag.value()->Item(id);
  const long wanted = std::atol(line.words[3].c_str()), count = slot ? slot->PileNum() : 0;
  if (count != wanted)
    return {engine::Error{"expected " + line.words[3] + " of item " + line.words[2] + " in the bag, found " +
                          std::to_string(count) + "; the bag holds " + bagContents(*bag.value())},
            {}};
  return {};
}

// --- The level's stage --------------------------------------------------------------------

engine::ScriptRunner::Outcome expectStageCommand(const engine::ScriptLine& line) {
  LevelScene* level = nullptr;
  engine::World::get().forEachBehaviour([&](engine::Behaviour& b) {
    if (!level) level = dynamic_cast<LevelScene*>(&b);
  });
  if (!level)
    return {engine::Error{"no level is open (the active scene " + engine::World::get().activeScene().name() +
                          " has no LevelScene)"},
            {}};
  if (std::to_string(level->CurStage()) != line.words[2])
    return {engine::Error{"expected stage " + line.words[2] + ", the level is at stage " +
                          std::to_string(level->CurStage()) + " of " + std::to_string(level->TotalStage())},
            {}};
  return {};
}

// --- unlock: progress set before the game boots -------------------------------------------

// Raises the progress to that of a player who reached `levelID`: every level before it in the
// table's order won, that one unlocked. It never lowers anything the save already holds, so a
// save with more progress keeps it; hints, answers and achievements stay as they are.
void raiseProgressTo(UserData& data, const LevelVoCfgMgr& levels, const std::string& levelID) {
  for (const LevelVo& level : levels.LevelVoLists) {
    const bool target = level.ID == levelID;
    UserLevelData& entry = data.Levels[level.ID];
    if (entry.ID.empty()) {
      entry.ID = level.ID;
      entry.Type = UserLevelData::Unlocked;
    }
    if (target) break;
    entry.Type = UserLevelData::Won;
    // A player past the first level has seen the opening and the guide.
    data.IsFirst = false;
    data.IsGuide = true;
  }
}

engine::Status unlockCommand(const engine::ScriptLine& line) {
  const std::string& levelID = line.words[1];
  LevelVoCfgMgr levels;
  if (!levels.InitFromResource("Configs/LevelCfg")) return engine::Error{"the level table (Configs/LevelCfg) does not load"};
  if (!levels.GetConfig(levelID)) {
    std::string known;
    for (const LevelVo& level : levels.LevelVoLists) known += (known.empty() ? "" : ", ") + level.ID;
    return engine::Error{"no level " + levelID + " in the level table (Configs/LevelCfg); its levels are " + known};
  }
  const std::string key = engine::platform::applicationIdentifier();
  const std::string name = BNUserDataManager::DataFileName();
  OTSaveData::SP().Init(key);
  UserData data;
  if (OTSaveData::SP().isExists(name)) {
    auto saved = OTReadUserDataFile(OTSaveData::PathOf(name), key);
    // A save that does not read is the game's to keep aside at start-up; never write over it.
    if (!saved) return engine::Error{"the save does not read (" + saved.error() + "); unlock leaves it alone"};
    data = std::move(saved).value();
  }
  raiseProgressTo(data, levels, levelID);
  if (auto written = OTSaveData::SP().WriteData(name, JsonMapper::ToJson(data)); !written)
    return engine::Error{"cannot save the progress: " + written.error()};
  return engine::Status::success();
}

constexpr const char* kExpectProgress = "expect progress";
constexpr const char* kExpectSaved = "expect saved";

}  // namespace

void registerGameScriptCommands() {
  engine::ScriptRunner::registerCommand(kExpectProgress, expectProgressCommand);
  engine::ScriptRunner::registerCommand(kExpectSaved, expectSavedCommand);
  engine::ScriptRunner::registerCommand("expect bag", expectBagCommand);
  engine::ScriptRunner::registerCommand("expect stage", expectStageCommand);
  engine::ScriptRunner::registerSetupCommand("unlock", unlockCommand);
  engine::registerScriptObjectKind("bag", resolveBagSlot, nameBagSlot);
}
