// otlevel answers [NAME...]: answer pages drawn from what the walkthroughs show. A walkthrough
// marks a screenshot as a page with a comment right before it:
//   # answer LEVEL PAGE [X Y]
// LEVEL is the AnswerCfg LevelID (a level's AnswerID), PAGE counts that level's AnswerCfg records
// from 1, and the page is written where the record's TipImg points (Resources/TIPIMG.png). The
// ring goes on X Y, or on the next `tap X Y` of the script after the screenshot.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <regex>
#include <sstream>

#include "answer_picture.h"
#include "authoring_commands.h"
#include "engine/platform/json.h"
#include "walkthrough_run.h"

namespace fs = std::filesystem;

namespace {

// One mark of a script: line is the mark's own line counted from 1, for messages, and x, y is the
// ring's centre in screenshot pixels.
struct AnswerMark {
  int line = 0;
  int level = 0, page = 0;
  std::string screenshot;  // as the script names it, relative to the run's folder
  int x = 0, y = 0;
};

engine::Result<std::vector<std::string>> readLines(const fs::path& file) {
  auto text = engine::readTextFile(file.string());
  if (!text) return engine::Error{text.error()};
  std::istringstream in(text.value());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The marks of a script; a mark that is not followed by a screenshot or has no point is an
// error naming the script's line.
engine::Result<std::vector<AnswerMark>> readMarks(const fs::path& script) {
  // Each pattern has to match the whole line. The mark takes both coordinates or neither. kTap
  // accepts numbers only, so a tap on a named object does not match it; kPassive lists the steps
  // that may stand between the screenshot and the tap.
  static const std::regex kMark(R"(^#\s*answer\s+(\d+)\s+(\d+)(?:\s+(\d+)\s+(\d+))?\s*$)"),
      kShot(R"(^screenshot\s+(\S+)\s*$)"), kTap(R"(^tap\s+(-?\d+(?:\.\d+)?)\s+(-?\d+(?:\.\d+)?)\s*$)"),
      kPassive(R"(^(wait|frames|expect|log|screenshot)\b.*)");
  auto read = readLines(script);
  if (!read) return engine::Error{read.error()};
  const std::vector<std::string>& lines = read.value();
  std::vector<AnswerMark> marks;
  auto at = [&](std::size_t i) { return script.filename().string() + ":" + std::to_string(i + 1) + ": "; };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch m;
    if (!std::regex_match(lines[i], m, kMark)) continue;
    AnswerMark mark{static_cast<int>(i + 1), std::stoi(m[1]), std::stoi(m[2]), {}, 0, 0};
    // Noted now, because m is reused for the screenshot and tap matches below.
    bool pointGiven = m[3].matched;
    if (pointGiven) mark.x = std::stoi(m[3]), mark.y = std::stoi(m[4]);
    // Blank lines and comments may stand in between. Another mark is a comment too, so two marks
    // in a row share the screenshot that follows them.
    std::size_t j = i + 1;
    while (j < lines.size() && (lines[j].empty() || lines[j][0] == '#')) ++j;
    if (j >= lines.size() || !std::regex_match(lines[j], m, kShot))
      return engine::Error{at(i) + "\"# answer\" must stand right before a screenshot line"};
    mark.screenshot = m[1];
    if (!pointGiven) {
      // Looks for the tap that acts on the very screen in the picture. A drag or a tap on a named
      // object ends the search, since the screen may be different after it. With "wait 0.5" and
      // then "tap 320 760" the ring goes on 320 760.
      std::size_t k = j + 1;
      while (k < lines.size() && (lines[k].empty() || lines[k][0] == '#' || std::regex_match(lines[k], kPassive))) ++k;
      if (k >= lines.size() || !std::regex_match(lines[k], m, kTap))
        return engine::Error{at(i) + "the next step after its screenshot is " +
                             (k < lines.size() ? "\"" + lines[k] + "\"" : "the end") +
                             ", not a tap at pixels; give the point: # answer " + std::to_string(mark.level) + " " +
                             std::to_string(mark.page) + " X Y"};
      // Fractions are dropped: "tap 320.7 760" rings 320 760. A point outside the screenshot is
      // refused later, by writeAnswerPicture.
      mark.x = static_cast<int>(std::stof(m[1]));
      mark.y = static_cast<int>(std::stof(m[2]));
    }
    marks.push_back(mark);
  }
  return marks;
}

// Resources/TIPIMG of the page-th AnswerCfg record of the level (1-based).
engine::Result<std::string> pagePicture(const engine::Json& answers, int level, int page, const std::string& file) {
  // Counts this level's records in file order; && keeps other levels' rows from raising the count.
  // In rows of levels 1, 2, 2, 3 the second page of level 2 is the third row. Page 0 finds
  // nothing, because the count is raised before it is compared.
  int seen = 0;
  for (auto& row : answers)
    if (row.is_object() && row.value("LevelID", -1) == level && ++seen == page) {
      std::string img = row.value("TipImg", "");
      // The value becomes part of a path that is written to, so an absolute path or one with ".."
      // is refused, as is an empty one.
      if (img.empty() || img.find("..") != std::string::npos || img.front() == '/')
        return engine::Error{file + ": the TipImg of level " + std::to_string(level) + " page " + std::to_string(page) +
                             " is not a resource path"};
      return img;
    }
  return engine::Error{file + ": level " + std::to_string(level) + " has " + std::to_string(seen) +
                       " answer pages, not " + std::to_string(page) + "; add a record with LevelID " +
                       std::to_string(level)};
}

// Recognises the pictures by the comment that answerPlaceholder in level_scaffold.cpp writes into
// them. A file that cannot be read does not count as one, so it is kept.
bool isPlaceholder(const fs::path& svg) {
  auto text = engine::readTextFile(svg.string());
  return text && text.value().find("otlevel placeholder") != std::string::npos;
}

// Plays the walkthrough and writes its pages; false when anything failed (reported).
bool writePages(const ToolOptions& o, const WalkthroughSetup& setup, const fs::path& script, const engine::Json& answers,
                const std::string& answersFile) {
  // A faulty mark ends the work here, before the walkthrough is played.
  auto marks = readMarks(script);
  if (!marks) {
    std::cerr << "otlevel answers: " << marks.error() << "\n";
    return false;
  }
  std::string name = script.stem().string();
  // A folder for each script, named without the extension: Level1.script runs in WORK/Level1.
  fs::path work = fs::path(o.work) / name;
  WalkthroughRun run = runWalkthrough(setup, script, work);
  if (!run.passed) {
    std::cerr << "otlevel answers: " << name << " fails, so its screenshots are not the answer: " << run.failure << "\n";
    return false;
  }
  bool ok = true;
  // A mark that fails is reported and skipped, so the remaining ones still get their pictures; ok
  // carries the failure to the end.
  for (auto& mark : marks.value()) {
    auto img = pagePicture(answers, mark.level, mark.page, answersFile);
    // A missing record and a failed picture are folded into one Status, so that a single branch
    // reports both with the mark's line.
    engine::Status st = img ? writeAnswerPicture((work / mark.screenshot).string(), mark.x, mark.y,
                                                 (fs::path(o.assets) / "Resources" / (img.value() + ".png")).string())
                            : engine::Status(engine::Error{img.error()});
    if (!st) {
      std::cerr << "otlevel answers: " << name << ".script:" << mark.line << ": " << st.error() << "\n";
      ok = false;
      continue;
    }
    // Looked at only after the PNG is written, so a failed picture leaves the SVG where it is.
    fs::path svg = fs::path(o.assets) / "Resources" / (img.value() + ".svg");
    std::error_code ec;
    std::string note;
    if (fs::exists(svg, ec)) {
      if (isPlaceholder(svg)) fs::remove(svg, ec);
      else note = " (the PNG is drawn in place of " + img.value() + ".svg, which is kept)";
    }
    std::cout << name << ": level " << mark.level << " page " << mark.page << " -> " << img.value() << ".png from "
              << mark.screenshot << ", ring at " << mark.x << " " << mark.y << note << "\n";
  }
  return ok;
}

}  // namespace

// Gathers the scripts, either those named or the ones in the folder that carry marks, and passes
// them one at a time to writePages with the AnswerCfg records, which are loaded once. Help and bad
// usage return early with the status parseToolOptions gives.
int answersCommand(const Args& args) {
  ToolOptions o;
  if (auto done = parseToolOptions("answers", args, o, 0, SIZE_MAX)) return *done;
  std::string answersFile = (fs::path(o.assets) / "Resources" / "Configs" / "AnswerCfg.json").string();
  auto answers = engine::loadJsonFile(answersFile);
  if (!answers) {
    std::cerr << "otlevel answers: " << answers.error() << "\n";
    return 1;
  }
  std::vector<fs::path> scripts;
  // Only the stem of a name counts: Level1, Level1.script and other/Level1.script all become
  // Level1.script in the scripts folder.
  for (auto& n : o.names) scripts.push_back(fs::path(o.scripts) / (fs::path(n).stem().string() + ".script"));
  if (o.names.empty()) {
    std::error_code ec;
    // A folder that cannot be opened sets ec and yields no entries, which ends in the "no
    // walkthrough" message below.
    for (auto& e : fs::directory_iterator(o.scripts, ec)) {
      if (e.path().extension() != ".script") continue;
      auto lines = readLines(e.path());
      if (!lines) {
        std::cerr << "otlevel answers: " << lines.error() << "\n";
        return 1;
      }
      // Scripts without marks are left out here, so they are not played for nothing.
      if (std::any_of(lines->begin(), lines->end(), [](auto& l) { return l.rfind("# answer ", 0) == 0; }))
        scripts.push_back(e.path());
    }
    // The order of a directory listing is unspecified; sorting makes the runs and their output
    // repeatable.
    std::sort(scripts.begin(), scripts.end());
  }
  if (scripts.empty()) {
    std::cerr << "otlevel answers: no walkthrough in " << o.scripts << " marks a screenshot with \"# answer LEVEL PAGE\"\n";
    return 1;
  }
  WalkthroughSetup setup{programFolder(), o.scripts, o.assets};
  bool ok = true;
  // writePages stands left of && so that the remaining scripts are still played after one has
  // failed.
  for (auto& s : scripts) ok = writePages(o, setup, s, answers.value(), answersFile) && ok;
  return ok ? 0 : 1;
}
