/*
 * Puts the level table in playing order and checks the collected levels against the scene, atlas
 * and tables that have to agree with it. run gathers the shared state first (the table, the sorted
 * levels, the sprite names, the tile count), and the check methods then read it and append to
 * out_. The place in the sorted order, not the value of Order, is the number that IDs, paths,
 * tiles and achievements are compared with. Hints and answer pages are found through the row's
 * AnswerID instead.
 */
#include "level_checks.h"

#include <algorithm>
#include <set>

#include "../stage_tile_check.h"
#include "languages.h"

namespace {

using engine::Json;

constexpr const char* kStageAtlas = "SpriteAtlas/StageUIAtlas";
constexpr const char* kLevelSelect = "StageScene";

// Holds a pointer into the tree's JSON, so a Level is valid only while that tree stays unchanged.
struct Level {
  std::size_t row;  // index in LevelCfg
  std::string id;
  int order;
  int number;  // place in the order, from 1: the tile, its picture and achievements use it
  const Json* json;
};

class LevelChecker {
 public:
  explicit LevelChecker(const ContentTree& tree) : tree_(tree) {}

  Findings run() {
    const ContentFile* table = tree_.table("LevelCfg");
    if (!table || !table->json.is_array()) return {};  // the table checks report it
    // Set before collectLevels, which reads it without a null test, as the later checks do.
    levelTable_ = table;
    collectLevels();
    stageSprites_ = atlasSpriteNames(tree_, kStageAtlas);
    // Counted once ahead of the loop, because it builds the scene and may add a finding that
    // should not repeat for each level.
    const std::optional<std::size_t> tiles = levelSelectTileCount();
    for (std::size_t k = 0; k < levels_.size(); ++k) {
      const Level& level = levels_[k];
      // The last level gets null as its successor, which makes checkRow expect an empty NextID.
      checkRow(level, k + 1 < levels_.size() ? &levels_[k + 1] : nullptr);
      checkTile(level, tiles);
      if (level.json->contains("AnswerID")) {
        const std::string answerId = cellText((*level.json)["AnswerID"]);
        checkHint(level, answerId);
        checkAnswerPages(level, answerId);
      }
      checkAchievements(level);
    }
    // Moves the findings out, so a checker serves for one run.
    return std::move(out_);
  }

 private:
  std::string at(const Level& level) const { return "/" + std::to_string(level.row); }

  void add(const std::string& file, const std::string& path, std::string message, std::string hint) {
    out_.push_back({file, path, std::move(message), std::move(hint)});
  }

  template <class F>
  void rows(const char* table, F&& f) const {
    forEachRow(tree_, table, std::forward<F>(f));
  }

  // Levels as level select orders them; rows without an ID or an integer Order are the table
  // checks' findings and left out here.
  void collectLevels() {
    const Json& rowsJson = levelTable_->json;
    for (std::size_t i = 0; i < rowsJson.size(); ++i) {
      const Json& row = rowsJson[i];
      if (!row.is_object() || !row.contains("ID") || !row.contains("Order") || !row["Order"].is_number_integer()) continue;
      // The table index is kept because sorting loses it and the JSON pointers in findings need
      // it; number stays 0 until the order is known.
      levels_.push_back({i, cellText(row["ID"]), row["Order"].get<int>(), 0, &row});
    }
    // Equal Orders keep their table order thanks to the stable sort. With Orders 0, 1, 1, 3 the
    // numbers are 1, 2, 3, 4, and only the third level fails the Order test in checkRow, having 1
    // where 2 belongs.
    std::stable_sort(levels_.begin(), levels_.end(), [](const Level& a, const Level& b) { return a.order < b.order; });
    for (std::size_t k = 0; k < levels_.size(); ++k) levels_[k].number = static_cast<int>(k) + 1;
  }

  std::optional<std::size_t> levelSelectTileCount() {
    const ContentFile* scene = tree_.scene(kLevelSelect);
    if (!scene) {
      add(std::string("Scenes/") + kLevelSelect + ".json", "", "there is no level-select scene, so no level has a tile",
          "write it from the level table with tools/stage_scene.py");
      return std::nullopt;
    }
    return levelSelectTiles(scene->file);  // none when it does not build: its own checks say why
  }

  // The row in step with its place: "s4", "Level4", Order 3, NextID the following level.
  void checkRow(const Level& level, const Level* next) {
    const std::string file = levelTable_->rel;
    const std::string n = std::to_string(level.number);
    // Order counts from 0 and number from 1. The tests in this method are independent, so one row
    // out of place can give up to four findings.
    if (level.order != level.number - 1)
      add(file, at(level) + "/Order", "level " + level.id + " has Order " + std::to_string(level.order) + " but is level " + n + " of the order",
          "number the levels' Order 0, 1, 2, ... without gaps or repeats (this one " + std::to_string(level.number - 1) + ")");
    if (level.id != "s" + n)
      add(file, at(level) + "/ID", "level " + n + " has the ID " + level.id, "call it s" + n + ", as level select and the saves name it");
    const Json& row = *level.json;
    if (!row.contains("Path") || cellText(row["Path"]) != "Level" + n)
      add(file, at(level) + "/Path", "level " + level.id + " plays " + (row.contains("Path") ? "\"" + cellText(row["Path"]) + "\"" : "no scene"),
          "set Path to \"Level" + n + "\": the music and the level's folders follow the scene's number");
    // A missing NextID and an empty one count the same: both say that no level follows, as the
    // last level should.
    const std::string expectedNext = next ? next->id : "";
    const std::string nextId = row.contains("NextID") ? cellText(row["NextID"]) : "";
    if (nextId != expectedNext)
      add(file, at(level) + "/NextID",
          "level " + level.id + " leads to " + (nextId.empty() ? "no level" : nextId) + " but " +
              (next ? "the next level is " + expectedNext : "it is the last level"),
          next ? "set NextID to \"" + expectedNext + "\"" : "set NextID to \"\"");
  }

  void checkTile(const Level& level, std::optional<std::size_t> tiles) {
    const std::string n = std::to_string(level.number);
    if (!stageSprites_.count(n))
      add(levelTable_->rel, at(level), "level " + level.id + " has no tile picture \"" + n + "\" in " + kStageAtlas,
          "draw Resources/SpriteAtlas/StageUIAtlas/" + n + ".svg (144 x 112) and run otlevel pack-atlas StageUIAtlas");
    // With 26 tiles and 27 levels only level 27 is reported. Without a tile count the test is
    // skipped, since a finding for each level would only repeat the trouble with the scene.
    if (tiles && static_cast<std::size_t>(level.number) > *tiles)
      add(std::string("Scenes/") + kLevelSelect + ".json", "",
          "level " + level.id + " (number " + n + ") has no tile: level select holds " + std::to_string(*tiles),
          "write one tile per level with tools/stage_scene.py");
  }

  // Every language present and not empty in the LangTxt of a hint or answer row.
  void checkLanguages(const ContentFile& f, const Json& row, const std::string& rowAt, const std::string& name, const Level& level) {
    std::vector<std::string> missing = missingLanguages(row);
    if (!missing.empty())
      add(f.rel, rowAt + "/LangTxt", name + " of level " + level.id + " has no " + listOf(missing) + " text", kWriteEveryLanguage);
  }

  void checkHint(const Level& level, const std::string& answerId) {
    rows("TipCfg", [&](const ContentFile& f, const Json& row, const std::string& rowAt) {
      // LevelID holds the level's AnswerID here, not its ID; cellText makes 4 and "4" equal.
      if (row.contains("LevelID") && cellText(row["LevelID"]) == answerId) checkLanguages(f, row, rowAt, "the hint", level);
    });
  }

  void checkAnswerPages(const Level& level, const std::string& answerId) {
    // Counted while the rows are visited, so the page number in a message follows the order of the
    // matching rows in AnswerCfg.
    int pages = 0;
    rows("AnswerCfg", [&](const ContentFile& f, const Json& row, const std::string& rowAt) {
      if (!row.contains("LevelID") || cellText(row["LevelID"]) != answerId) return;
      ++pages;
      const std::string page = "answer page " + std::to_string(pages);
      if (!row.contains("TipImg") || cellText(row["TipImg"]).empty())
        add(f.rel, rowAt + "/TipImg", page + " of level " + level.id + " has no picture",
            "set TipImg to the page's picture under Resources/ (otlevel answers draws it from the walkthrough)");
      checkLanguages(f, row, rowAt, page, level);
    });
    // One page or five are reported on the level's own row; two to four pass.
    if (pages != 0 && (pages < 2 || pages > 4))
      add(levelTable_->rel, at(level) + "/AnswerID", "level " + level.id + " has " + std::to_string(pages) + " answer page" + (pages == 1 ? "" : "s"),
          "give it 2 to 4 pages: rows of Configs/AnswerCfg.json with LevelID " + answerId + ", one step of the solution each");
  }

  void checkAchievements(const Level& level) {
    const std::string n = std::to_string(level.number);
    int count = 0;
    rows("AchievementCfg", [&](const ContentFile& f, const Json& row, const std::string& rowAt) {
      // Achievements are tied to the level's number, not to its ID or AnswerID, so moving a level
      // in the order changes which rows belong to it.
      if (!row.contains("Level") || cellText(row["Level"]) != n) return;
      ++count;
      if (!row.contains("Path") || !row["Path"].is_array() || row["Path"].size() < 2)
        add(f.rel, rowAt + "/Path", "achievement " + (row.contains("ID") ? cellText(row["ID"]) : "") + " of level " + level.id + " lacks its pictures",
            "list two: [\"Achievements/AchKZh\", \"Achievements/AchKEn\"] (Chinese, then every other language)");
    });
    // A row without its pictures has still been counted, so it gives the finding above and not
    // this one as well.
    if (count == 0)
      add(levelTable_->rel, at(level), "level " + level.id + " has no achievement",
          "add a row with \"Level\": " + n + " to Configs/AchievementCfg.json, award it with BNAchievement and count it in Configs/LevelItemCfg.json");
  }

  const ContentTree& tree_;
  const ContentFile* levelTable_ = nullptr;
  std::vector<Level> levels_;
  std::set<std::string> stageSprites_;
  Findings out_;
};

}  // namespace

Findings checkLevelsComplete(const ContentTree& tree) { return LevelChecker(tree).run(); }
