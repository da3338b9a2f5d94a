/*
 * Reports broken links between the configuration tables and from the scenes into them. The tables
 * are first tested for presence and row types, then the key columns are gathered into sets, and
 * each later check looks its cells up in those sets. The sets must therefore be filled before any
 * link is tested. Findings collect in one list in the order the checks run. Cells are turned into
 * text by the same function when they are gathered and when they are looked up, so both sides
 * compare alike.
 */
#include "table_checks.h"

#include <set>

#include "data/achievement_cfg.h"
#include "data/bag_item_cfg.h"
#include "data/hint_cfg.h"
#include "data/json_mapper.h"
#include "data/level_cfg.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"

namespace {

using engine::Json;

// Each of these is reported when it is missing or is not a list. A table missing here can bring
// further findings, because rows pointing into it find no key there.
const char* const kTables[] = {"LevelCfg", "TipCfg", "AnswerCfg", "LevelItemCfg", "AchievementCfg", "BagItemCfg", "BagItemCombineCfg"};
constexpr const char* kItemAtlas = "SpriteAtlas/ItemAtlas";

// The mapper's place "[2].LangTxt.en" as the JSON pointer "/2/LangTxt/en".
std::string pointerOfPlace(const std::string& place) {
  std::string out;
  for (char c : place) {
    if (c == '[' || c == '.') out += '/';
    else if (c != ']') out += c;
  }
  return out;
}

// The rows read as the game reads them: a value of the wrong type makes the game drop the table.
template <class Record>
void checkRowTypes(const ContentTree& tree, const char* table, Findings& out) {
  // A missing table or one that is not a list is skipped, since run has reported it already.
  // Reading ends at the first value that does not map, so a table gets at most one finding from
  // here; the next one shows after that is corrected.
  const ContentFile* t = tree.table(table);
  if (!t || !t->json.is_array()) return;
  std::vector<Record> rows;
  try {
    json_mapper::read(t->json, rows, "");
  } catch (const json_mapper::MappingError& e) {
    out.push_back({t->rel, pointerOfPlace(e.place), e.reason + ", so the game cannot read the table", "write a value of the expected type"});
  }
}

// Serves for a single run: the constructor only stores references to the tree and the scene uses,
// which must outlive the checker, and run moves the findings out at the end.
class TableChecker {
 public:
  TableChecker(const ContentTree& tree, const std::map<std::string, SceneUses>& uses) : tree_(tree), uses_(uses) {}

  Findings run() {
    for (const char* name : kTables) {
      const ContentFile* t = tree_.table(name);
      if (!t) out_.push_back({std::string("Resources/Configs/") + name + ".json", "", "the table is missing",
                              "add it (a list of rows; [] when there are none)"});
      else if (!t->json.is_array()) out_.push_back({t->rel, "", "the table is not a list of rows", "write it as [ {row}, ... ]"});
    }
    checkRowTypes<LevelVo>(tree_, "LevelCfg", out_);
    checkRowTypes<TipVo>(tree_, "TipCfg", out_);
    checkRowTypes<AnswerVo>(tree_, "AnswerCfg", out_);
    checkRowTypes<LevelItemCfg>(tree_, "LevelItemCfg", out_);
    checkRowTypes<AchievementMap>(tree_, "AchievementCfg", out_);
    checkRowTypes<BagItemVo>(tree_, "BagItemCfg", out_);
    checkRowTypes<BagItemCombineVo>(tree_, "BagItemCombineCfg", out_);
    // Has to stay ahead of the checks below: before it the key sets are empty and audioRoot_ holds
    // its default, so valid links would be reported as broken.
    indexKeys();
    checkLevels();
    checkHints("TipCfg", "hint");
    checkHints("AnswerCfg", "answer page");
    checkLevelItems();
    checkAchievements();
    checkBagItems();
    checkCombinations();
    checkSceneUses();
    return std::move(out_);
  }

 private:
  // Each row of a table with its JSON pointer.
  template <class F>
  void rows(const char* table, F&& f) {
    forEachRow(tree_, table, std::forward<F>(f));
  }

  // Collects the distinct cells of one column as text. A row without the key adds nothing, while
  // an empty cell does add its text to the set.
  std::set<std::string> column(const char* table, const char* key) {
    std::set<std::string> values;
    rows(table, [&](const ContentFile&, const Json& row, const std::string&) {
      if (row.contains(key)) values.insert(cellText(row[key]));
    });
    return values;
  }

  static std::vector<std::string> sorted(const std::set<std::string>& s) { return {s.begin(), s.end()}; }

  // Fills the lookup sets used by the other checks. LevelID in TipCfg and AnswerCfg is matched
  // with the AnswerID of a level, not with its ID, which is why those columns have sets of their
  // own.
  void indexKeys() {
    levelIds_ = column("LevelCfg", "ID");
    answerIds_ = column("LevelCfg", "AnswerID");
    itemIds_ = column("BagItemCfg", "ID");
    combineIds_ = column("BagItemCombineCfg", "ID");
    achievementIds_ = column("AchievementCfg", "ID");
    tipIds_ = column("TipCfg", "LevelID");
    answerPageIds_ = column("AnswerCfg", "LevelID");
    rows("LevelCfg", [&](const ContentFile&, const Json& row, const std::string&) {
      // Achievements name a level by its Order plus one, so a row with Order 0 is entered as "1"
      // and one with Order 4 as "5". A row whose Order is not an integer adds no number.
      if (row.contains("Order") && row["Order"].is_number_integer()) levelNumbers_.insert(std::to_string(row["Order"].get<int>() + 1));
    });
    // Sounds by id are files of the game configuration's audio folder.
    auto settings = engine::loadJsonFile(tree_.root + "/Resources/BNConfig.json");
    // An unreadable file gives a null value here, which is not an object, so audioRoot_ keeps its
    // default and the sound checks still run.
    const Json config = settings ? settings.value() : Json();
    if (config.is_object() && config.contains("m_AudioRootPath") && config["m_AudioRootPath"].is_string())
      audioRoot_ = config["m_AudioRootPath"].get<std::string>();
    itemIcons_ = atlasSpriteNames(tree_, kItemAtlas);
  }

  void add(const ContentFile& f, const std::string& path, std::string message, std::string hint) {
    out_.push_back({f.rel, path, std::move(message), std::move(hint)});
  }

  // A switch of a row: false when left out; a value that is not true or false is a finding.
  bool flag(const ContentFile& f, const std::string& at, const Json& row, const char* key) {
    if (!row.contains(key)) return false;
    if (row[key].is_boolean()) return row[key].get<bool>();
    add(f, at + "/" + key, std::string(key) + " is " + row[key].dump() + ", not true or false", "write true or false");
    return false;
  }

  // Reports value when its text is not among keys; what, table and column only word the message
  // and the hint. An empty cell is not excused but shown as "", so a caller for which empty is
  // allowed must test for that first, as checkLevels does for NextID.
  void needKey(const ContentFile& f, const std::string& path, const Json& value, const std::set<std::string>& keys,
               const std::string& what, const std::string& table, const std::string& column) {
    if (keys.count(cellText(value))) return;
    std::string shown = cellText(value).empty() ? "\"\"" : cellText(value);
    add(f, path, "no " + what + " " + shown,
        "add a row with " + column + " " + shown + " to Configs/" + table + ".json or use one of " + listOf(sorted(keys)));
  }

  // Tests the path by loading the sprite through the engine, so the resource root must be set
  // beforehand. A value that is not a string is passed over here.
  void needSprite(const ContentFile& f, const std::string& path, const Json& value) {
    if (!value.is_string() || engine::Resources::load<engine::Sprite>(value.get<std::string>())) return;
    add(f, path, "no sprite \"" + cellText(value) + "\"", "add the image under Resources/ or correct the path (without the extension)");
  }

  // An empty name counts as no sound and passes. Root and name are joined without a separator:
  // with the root "Audio/" the name "click" is looked up as "Audio/click" with .wav or .ogg.
  void needSound(const ContentFile& f, const std::string& path, const Json& value) {
    if (!value.is_string() || value.get<std::string>().empty()) return;
    if (engine::Resources::exists(audioRoot_ + value.get<std::string>(), {".wav", ".ogg"})) return;
    add(f, path, "no sound \"" + cellText(value) + "\"", "add Resources/" + audioRoot_ + cellText(value) + ".wav or use the name of a sound there");
  }

  void checkLevels() {
    std::set<std::string> seen;
    rows("LevelCfg", [&](const ContentFile& f, const Json& row, const std::string& at) {
      std::string id = row.contains("ID") ? cellText(row["ID"]) : "";
      // The insert fails from the second use of an ID on, so the finding lands on the later row
      // and the first one stays unmarked.
      if (!seen.insert(id).second) add(f, at + "/ID", "the level ID " + id + " is used twice", "give every level its own ID");
      if (row.contains("Path") && !tree_.scene(cellText(row["Path"])))
        add(f, at + "/Path", "no scene \"" + cellText(row["Path"]) + "\" for level " + id,
            "add Scenes/" + cellText(row["Path"]) + ".json or use one of " + listOf(tree_.sceneNames()));
      if (row.contains("AnswerID")) {
        // One AnswerID must lead to both a hint and an answer page, so a level lacking both gets
        // two findings at the same path.
        needKey(f, at + "/AnswerID", row["AnswerID"], tipIds_, "hint for AnswerID", "TipCfg", "LevelID");
        needKey(f, at + "/AnswerID", row["AnswerID"], answerPageIds_, "answer page for AnswerID", "AnswerCfg", "LevelID");
      }
      if (row.contains("NextID") && !cellText(row["NextID"]).empty())
        needKey(f, at + "/NextID", row["NextID"], levelIds_, "level", "LevelCfg", "ID");
      // The reverse link is tested in checkLevelItems, so the two tables must cover the same level
      // IDs. A level without an ID is skipped, since there is nothing to look up.
      if (!id.empty()) needKey(f, at + "/ID", row["ID"], column("LevelItemCfg", "ID"), "level item row for level", "LevelItemCfg", "ID");
    });
  }

  // Serves both TipCfg and AnswerCfg, which are checked for the same fields; what only names the
  // kind of row in messages. This is the reverse of the AnswerID test in checkLevels: it finds
  // rows that no level leads to.
  void checkHints(const char* table, const std::string& what) {
    rows(table, [&](const ContentFile& f, const Json& row, const std::string& at) {
      if (row.contains("LevelID") && !answerIds_.count(cellText(row["LevelID"])))
        add(f, at + "/LevelID", "a " + what + " for AnswerID " + cellText(row["LevelID"]) + ", which no level has",
            "set a level's AnswerID in Configs/LevelCfg.json to it, remove the row, or use one of " + listOf(sorted(answerIds_)));
      if (!row.contains("LangTxt") || !row["LangTxt"].is_object() || !row["LangTxt"].contains("en"))
        add(f, at + "/LangTxt", "the " + what + " has no \"en\" text", "add \"en\": the text every other language falls back to");
      if (row.contains("TipImg")) needSprite(f, at + "/TipImg", row["TipImg"]);
    });
  }

  void checkLevelItems() {
    rows("LevelItemCfg", [&](const ContentFile& f, const Json& row, const std::string& at) {
      if (!row.contains("ID")) return;
      needKey(f, at + "/ID", row["ID"], levelIds_, "level", "LevelCfg", "ID");
      std::string id = cellText(row["ID"]);
      // The empty case is handled apart because substr(1) throws on an empty string.
      std::string number = id.empty() ? "" : id.substr(1);  // "s3" is level 3
      int awarded = 0;
      rows("AchievementCfg", [&](const ContentFile&, const Json& a, const std::string&) {
        // For the level item "s3" this counts the achievement rows whose Level reads "3". With two
        // such rows, an AchievementCount of 2 passes and 3 is reported.
        awarded += a.contains("Level") && cellText(a["Level"]) == number ? 1 : 0;
      });
      if (row.contains("AchievementCount") && cellText(row["AchievementCount"]) != std::to_string(awarded))
        add(f, at + "/AchievementCount", "level " + cellText(row["ID"]) + " counts " + cellText(row["AchievementCount"]) +
                                             " achievements but Configs/AchievementCfg.json gives it " + std::to_string(awarded),
            "set AchievementCount to " + std::to_string(awarded) + " or give the level's achievements \"Level\": " + number);
    });
  }

  void checkAchievements() {
    rows("AchievementCfg", [&](const ContentFile& f, const Json& row, const std::string& at) {
      // Compared with Order plus one as indexKeys entered it, not with the ID of a level.
      if (row.contains("Level") && !levelNumbers_.count(cellText(row["Level"])))
        add(f, at + "/Level", "no level number " + cellText(row["Level"]) + " (a level's Order + 1)",
            "use one of " + listOf(sorted(levelNumbers_)));
      if (row.contains("Path") && row["Path"].is_array())
        for (std::size_t i = 0; i < row["Path"].size(); ++i) needSprite(f, at + "/Path/" + std::to_string(i), row["Path"][i]);
    });
  }

  // The scenes an item can be in: where it is picked up, and where its ingredients are.
  std::map<std::string, std::set<std::string>> itemScenes() {
    // Starts from the scenes that use each item directly, then gives a combined item the scenes of
    // its ingredients. The result is a union: a scene holding just one of the ingredients counts.
    std::map<std::string, std::set<std::string>> scenes;
    for (auto& [scene, u] : uses_)
      for (auto& use : u.items) scenes[cellText(use.value)].insert(scene);
    // A pass may carry scenes only one step, from ingredient to result, depending on row order. If
    // C from B is listed before B from A, the first pass gives B the scenes of A and the second
    // gives them to C. The fixed number of passes also ends the loop when combinations form a
    // circle.
    for (int pass = 0; pass < 8; ++pass)
      rows("BagItemCombineCfg", [&](const ContentFile&, const Json& row, const std::string&) {
        if (!row.contains("ItemID") || !row.contains("Items") || !row["Items"].is_array()) return;
        // Inserting under ItemID may add an entry to the map, but std::map keeps references to its
        // other entries valid, so the set being walked stays in place.
        for (auto& part : row["Items"])
          for (auto& s : scenes[cellText(part)]) scenes[cellText(row["ItemID"])].insert(s);
      });
    return scenes;
  }

  void checkBagItems() {
    auto scenesOf = itemScenes();
    rows("BagItemCfg", [&](const ContentFile& f, const Json& row, const std::string& at) {
      std::string id = row.contains("ID") ? cellText(row["ID"]) : "";
      if (row.contains("IconUrl") && !itemIcons_.count(cellText(row["IconUrl"])))
        add(f, at + "/IconUrl", "no icon \"" + cellText(row["IconUrl"]) + "\" in " + kItemAtlas,
            "add the icon to the atlas (otlevel pack-atlas) or use one of " + listOf(sorted(itemIcons_)));
      // The combination is looked up only when the switch is true, so a CombineItemID left in a
      // row that cannot combine is no finding. ShowUrl depends on IsShow in the same way.
      if (flag(f, at, row, "IsCanCombine") && row.contains("CombineItemID"))
        needKey(f, at + "/CombineItemID", row["CombineItemID"], combineIds_, "combination", "BagItemCombineCfg", "ID");
      if (row.contains("Sound")) needSound(f, at + "/Sound", row["Sound"]);
      if (flag(f, at, row, "IsShow") && row.contains("ShowUrl")) needSprite(f, at + "/ShowUrl", row["ShowUrl"]);
      if (row.contains("CustomTemplate") && !cellText(row["CustomTemplate"]).empty() &&
          !engine::Resources::exists(cellText(row["CustomTemplate"]), {".json"}))
        add(f, at + "/CustomTemplate", "no template \"" + cellText(row["CustomTemplate"]) + "\"", "add the template under Resources/ or clear the field");
      // Indexing with an item found in no scene yields an empty set, which checkUseTargets takes
      // as any scene.
      if (row.contains("UseTarget") && row["UseTarget"].is_array()) checkUseTargets(f, at, row["UseTarget"], id, scenesOf[id]);
    });
  }

  void checkUseTargets(const ContentFile& f, const std::string& at, const Json& targets, const std::string& id,
                       const std::set<std::string>& scenes) {
    std::set<std::string> names;
    // Gathers the object names of all scenes the item can be in, so a target passes when one of
    // them has it. For an item of scenes A and B, a name found only in B is enough.
    for (auto& [scene, u] : uses_)
      if (scenes.empty() || scenes.count(scene)) names.insert(u.objectNames.begin(), u.objectNames.end());
    std::string where = scenes.empty() ? "any scene" : "scene " + listOf(sorted(scenes));
    for (std::size_t i = 0; i < targets.size(); ++i)
      if (!names.count(cellText(targets[i])))
        add(f, at + "/UseTarget/" + std::to_string(i),
            "item " + id + " is used on \"" + cellText(targets[i]) + "\", which names no object of " + where,
            "name an object the item is dragged onto, as spelled in the scene");
  }

  // Both the result and each ingredient must be bag items. Ingredients are reported one by one,
  // with their index in the path, so the second one ends in "/Items/1".
  void checkCombinations() {
    rows("BagItemCombineCfg", [&](const ContentFile& f, const Json& row, const std::string& at) {
      if (row.contains("ItemID")) needKey(f, at + "/ItemID", row["ItemID"], itemIds_, "bag item", "BagItemCfg", "ID");
      if (row.contains("Items") && row["Items"].is_array())
        for (std::size_t i = 0; i < row["Items"].size(); ++i)
          needKey(f, at + "/Items/" + std::to_string(i), row["Items"][i], itemIds_, "bag item", "BagItemCfg", "ID");
    });
  }

  // Links from the scenes into the tables. Each finding is placed in the file recorded with the
  // use, not under the scene's key in uses_.
  void checkSceneUses() {
    for (auto& [scene, u] : uses_) {
      for (auto& use : u.items) needKey(*use.file, use.path, use.value, itemIds_, "bag item", "BagItemCfg", "ID");
      for (auto& use : u.achievements)
        needKey(*use.file, use.path, use.value, achievementIds_, "achievement", "AchievementCfg", "ID");
      for (auto& use : u.sounds) needSound(*use.file, use.path, use.value);
    }
  }

  const ContentTree& tree_;
  const std::map<std::string, SceneUses>& uses_;
  Findings out_;
  std::set<std::string> levelIds_, answerIds_, itemIds_, combineIds_, achievementIds_, tipIds_, answerPageIds_, levelNumbers_, itemIcons_;
  // Used as it stands when BNConfig.json cannot be read or has no text for m_AudioRootPath.
  std::string audioRoot_ = "Audio/";
};

}  // namespace

Findings checkTables(const ContentTree& tree, const std::map<std::string, SceneUses>& uses) {
  return TableChecker(tree, uses).run();
}
