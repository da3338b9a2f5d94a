// otlevel new-level N: scaffolds a starter level that loads, validates and is won by its
// walkthrough, so that authors start from something that works.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "authoring_commands.h"
#include "engine/platform/json.h"
#include "level_scaffold.h"
#include "pack_atlas.h"
#include "table_text.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kStageAtlas = "StageUIAtlas";

// The text is what gets edited and written back; the rows are the parsed copy, used for lookups
// only. Edits to the text do not reach the rows, so after the first edit the rows still show the
// table as it was read.
struct Table {
  std::string file;
  std::string text;
  engine::Json rows;
};

// Fails on a file that cannot be read, on broken JSON and on a top level that is no array, so
// callers can loop over the rows without checking.
engine::Result<Table> readTable(const fs::path& assets, const std::string& name) {
  Table t{(assets / "Resources" / "Configs" / (name + ".json")).string(), {}, {}};
  auto text = engine::readTextFile(t.file);
  if (!text) return engine::Error{text.error()};
  t.text = text.value();
  auto rows = engine::parseJson(t.text, t.file);
  if (!rows) return engine::Error{rows.error()};
  if (!rows.value().is_array()) return engine::Error{t.file + ": expected a table (a JSON array of records)"};
  t.rows = std::move(rows).value();
  return t;
}

// The tool that writes level select from the level table.
fs::path stageSceneTool() { return (fs::path(OT_SOURCE_ASSETS) / ".." / "tools" / "stage_scene.py").lexically_normal(); }

// Runs the tool on the tree's tables, without a shell.
engine::Status writeStageScene(const fs::path& tool, const fs::path& assets) {
  std::string levels = (assets / "Resources" / "Configs" / "LevelCfg.json").string();
  std::string scene = (assets / "Scenes" / "StageScene.json").string();
  pid_t pid = fork();
  // The child becomes python3. Paths go as separate arguments, so spaces or quotes in them need no
  // escaping.
  if (pid == 0) {
    std::string t = tool.string();
    execlp("python3", "python3", t.c_str(), "--levels", levels.c_str(), "--scene", scene.c_str(), nullptr);
    // Reached only when execlp fails, for example without python3 on the PATH. _exit skips the
    // exit handlers and stream flushing that belong to the parent; the parent sees 127 as a
    // failure.
    _exit(127);
  }
  int status = 0;
  // The status is looked at only after fork and waitpid have succeeded. A tool ended by a signal
  // counts as failed too, as WIFEXITED is false then.
  if (pid < 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return engine::Error{"tools/stage_scene.py failed to write " + scene};
  return engine::Status::success();
}

// The error code of the folder creation is not looked at; the result is that of the write alone.
engine::Status writeNew(const fs::path& file, const std::string& text) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  return engine::writeFileAtomic(file.string(), text);
}

int fail(const std::string& message) {
  std::cerr << "otlevel new-level: " << message << "\n";
  return 1;
}

}  // namespace

int newLevelCommand(const Args& args) {
  ToolOptions o;
  // A value here is an exit code and ends the command at once.
  if (auto done = parseToolOptions("new-level", args, o, 1, 1)) return *done;
  const std::string& arg = o.names[0];
  // The length and digit checks come before stoi, which would throw on text without a number. Four
  // digits cap the level at 9999, and "0" is refused by the last test.
  if (arg.empty() || arg.size() > 4 || !std::all_of(arg.begin(), arg.end(), ::isdigit) || std::stoi(arg) < 1) {
    std::cerr << "otlevel new-level: \"" << arg << "\" is not a level number (1 to 9999)\n";
    return 2;
  }
  const int n = std::stoi(arg);
  const std::string id = "s" + arg, level = "Level" + arg;
  const fs::path assets = o.assets;

  // Everything is checked before anything is written, so a refusal leaves the tree as it was.
  auto levels = readTable(assets, "LevelCfg");
  if (!levels) return fail(levels.error());
  std::error_code ec;
  for (auto& row : levels.value().rows)
    if (row.value("ID", "") == id || row.value("Path", "") == level)
      return fail("level " + arg + " exists (" + levels.value().file + " has ID \"" + id + "\" or Path \"" + level +
                  "\"); pick another number");
  // Catches what the table does not show, such as a scene, script or art folder left from a level
  // whose row is gone.
  for (const fs::path& p : {assets / "Scenes" / (level + ".json"), fs::path(o.scripts) / (level + ".script"),
                            assets / "Resources" / "Levels" / level})
    if (fs::exists(p, ec)) return fail(p.string() + " exists; level " + arg + " is taken, pick another number");
  fs::path tool = stageSceneTool();
  if (!fs::is_regular_file(tool, ec)) return fail(tool.string() + ": not found; it writes level select (run from a source tree)");
  auto items = readTable(assets, "BagItemCfg");
  if (!items) return fail(items.error());
  // Level 3 tries 301 first, then 302 and so on until no bag item has the number.
  int itemId = n * 100 + 1;
  while (std::any_of(items.value().rows.begin(), items.value().rows.end(),
                     [&](const engine::Json& r) { return r.value("ID", 0) == itemId; }))
    ++itemId;
  // Tables, names and the records below share one index. LevelCfg and BagItemCfg are read already,
  // so the loop fills only 1 to 3.
  Table tables[] = {levels.value(), {}, {}, {}, items.value()};
  const char* names[] = {"LevelCfg", "LevelItemCfg", "TipCfg", "AnswerCfg", "BagItemCfg"};
  for (int i = 1; i < 4; ++i) {
    auto t = readTable(assets, names[i]);
    if (!t) return fail(t.error());
    tables[i] = std::move(t).value();
  }

  // The level follows the last one: its Order is one more and the last level's NextID names it.
  const engine::Json* last = nullptr;
  // On equal Orders the earlier row stays last, and a row without an Order counts as 0. The
  // pointer stays good up to the summary because only the text changes, not the rows.
  for (auto& row : tables[0].rows)
    if (!last || row.value("Order", 0) > last->value("Order", 0)) last = &row;
  int order = last ? last->value("Order", 0) + 1 : 0;
  engine::Status st = engine::Status::success();
  // With s2 last at Order 1, a new level 3 gets Order 2 and s2 gets NextID "s3". An empty table
  // has no row to link, and the new level starts at Order 0.
  if (last) st = setRecordField(tables[0].text, last->value("ID", ""), "NextID", id, tables[0].file);
  if (!st) return fail(st.error());
  // One line per table; null fills the second place where a table gets a single record.
  engine::Json records[][2] = {
      {{{"ID", id}, {"Path", level}, {"Order", order}, {"AnswerID", n}, {"NextID", ""}, {"LockType", 0}, {"Img", arg}}, nullptr},
      {{{"ID", id}, {"AchievementCount", 0}}, nullptr},
      {tipRecord(n), nullptr},
      {answerRecord(n, 1), answerRecord(n, 2)},
      {itemRecord(itemId), nullptr}};
  // Still in memory: a record that cannot be appended ends the command before any file is touched.
  for (int i = 0; i < 5; ++i)
    for (auto& r : records[i])
      if (!r.is_null())
        if (st = appendRecord(tables[i].text, r, tables[i].file); !st) return fail(st.error());

  // The disk changes from here on. A failure returns at once and leaves the files written before
  // it in place.
  for (auto& f : levelFiles(n, itemId))
    if (st = writeNew(assets / f.path, f.text); !st) return fail(st.error());
  for (auto& t : tables)
    if (st = engine::writeFileAtomic(t.file, t.text); !st) return fail(st.error());
  // The tile has to be in the icon folder before the packing, which picks up new sprites from
  // there.
  fs::path tile = assets / "Resources" / "SpriteAtlas" / kStageAtlas / (arg + ".svg");
  if (st = writeNew(tile, tilePicture(n)); !st) return fail(st.error());
  if (auto packed = packAtlas(assets.string(), kStageAtlas); !packed) return fail(packed.error());
  // Runs after the tables are written, since the tool reads LevelCfg.json from disk and has to
  // find the new level in it.
  if (st = writeStageScene(tool, assets); !st) return fail(st.error());
  fs::path script = fs::path(o.scripts) / (level + ".script");
  if (st = writeNew(script, walkthroughStub(n)); !st) return fail(st.error());

  std::cout << "level " << id << " scaffolded:\n"
            << "  scene      " << (assets / "Scenes" / (level + ".json")).string() << "\n"
            << "  art        " << (assets / "Resources" / "Levels" / level).string() << "/\n"
            << "  tables     LevelCfg (after " << (last ? last->value("ID", "") : "none") << "), LevelItemCfg, TipCfg, AnswerCfg, BagItemCfg (item "
            << itemId << ")\n"
            << "  tile       " << tile.string() << ", level select rewritten\n"
            << "  walkthrough " << script.string() << "\n"
            << "next: otlevel validate " << level << " && otlevel walkthrough " << level << "\n";
  return 0;
}
