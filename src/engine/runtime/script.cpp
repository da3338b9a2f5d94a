/*
 * Turns a text script into checked lines and plays them against the running game. parseScript()
 * sorts the lines into options, setup and commands and refuses a malformed one, which lets the
 * built-in commands convert their words without checking again. runScriptSetup() carries out the
 * setup lines through a table of its own. ScriptRunner::step() looks each command up in commands()
 * and goes on until one returns a continuation that is not done, which later steps poll. Layers
 * extend both tables by name.
 */
#include "engine/runtime/script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <sstream>

#include "engine/object/world.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {

// Declared ahead because the table in commands() names them before they are defined.
ScriptRunner::Outcome waitCommand(const ScriptLine& l);
ScriptRunner::Outcome framesCommand(const ScriptLine& l);
ScriptRunner::Outcome logCommand(const ScriptLine& l);
ScriptRunner::Outcome expectCommand(const ScriptLine& l);
ScriptRunner::Outcome reloadCommand(const ScriptLine& l);

// The runner's own commands are there from the start; layers add theirs with registerCommand.
std::map<std::string, ScriptRunner::Command>& commands() {
  // A local static is built on first use, so commands can be registered even during static
  // initialisation.
  static std::map<std::string, ScriptRunner::Command> c = {
      {"wait", waitCommand}, {"frames", framesCommand}, {"log", logCommand}, {"expect", expectCommand},
      {"reload", reloadCommand}};
  return c;
}

std::string trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Splits on blanks; "double quotes" keep blanks; a '#' outside quotes starts a comment.
std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string cur;
  // `any` records that a word has begun, so "" counts as an empty word. The line tap "@Main Menu"
  // 2 # hold gives three words: tap, @Main Menu and 2.
  bool quoted = false, any = false;
  for (char ch : line) {
    if (quoted) {
      // Quotes have no escape, and one left open runs to the end of the line.
      if (ch == '"') quoted = false;
      else cur += ch;
      continue;
    }
    if (ch == '#') break;
    if (ch == '"') {
      quoted = true;
      any = true;
    } else if (std::isspace(static_cast<unsigned char>(ch))) {
      if (any) words.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += ch;
      any = true;
    }
  }
  if (any) words.push_back(cur);
  return words;
}

// Script numbers end up in floats (coordinates) and in frame and time arithmetic, so nan, inf and
// values past what those can hold are refused at parse time instead of misbehaving mid-run.
constexpr double kLargestCoordinate = 1e9;
// The usage messages below spell this out as 86400, so the two have to change together.
constexpr double kLongestSeconds = 24 * 60 * 60;

std::optional<double> finiteNumber(const std::string& s) {
  // strtod would skip leading blanks and read an empty string as 0, so both are refused first.
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // The whole word has to be used up: "12px" stops at the p and is refused, while "1e3" passes as
  // 1000.
  if (!end || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

bool isNumber(const std::string& s) {
  auto v = finiteNumber(s);
  return v && std::fabs(*v) <= kLargestCoordinate;
}

bool isSeconds(const std::string& s) {
  auto v = finiteNumber(s);
  return v && *v >= 0 && *v <= kLongestSeconds;
}

// Whole numbers below a billion: they fit an int and any frame counter.
bool isCount(const std::string& s) {
  // Digits only, so signs are refused too; nine of them reach at most 999999999.
  return !s.empty() && s.size() < 10 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string where(const std::string& file, const ScriptLine& l) {
  return file + ":" + std::to_string(l.number) + ": " + l.text;
}

// Built-in commands: those that need nothing but the runtime.
ScriptRunner::Outcome waitCommand(const ScriptLine& l) {
  // Counted in game time from the moment the line runs.
  double until = Time::time() + std::strtod(l.words[1].c_str(), nullptr);
  return {Status::success(), [until] { return Time::time() >= until - 1e-9; }};
}

ScriptRunner::Outcome framesCommand(const ScriptLine& l) {
  // With "frames 5" in frame 100 the target is 105.
  long target = Time::frameCount() + std::strtol(l.words[1].c_str(), nullptr, 10);
  return {Status::success(), [target] { return Time::frameCount() >= target; }};
}

ScriptRunner::Outcome logCommand(const ScriptLine& l) {
  std::string text;
  // The words are joined by single blanks, so wider gaps outside quotes shrink and the quotes
  // themselves are gone.
  for (std::size_t i = 1; i < l.words.size(); ++i) text += (i > 1 ? " " : "") + l.words[i];
  log::info("script: " + text);
  return {};
}

ScriptRunner::Outcome expectCommand(const ScriptLine& l) {
  const std::string& what = l.words[1];
  auto key = "expect " + what;
  if (what != "scene") {
    // Other expectations sit in the same table under a two-word key such as "expect bag", which a
    // layer has to register.
    auto it = commands().find(key);
    if (it == commands().end()) return {Error{"\"" + key + "\" is not available in this program"}, {}};
    return it->second(l);
  }
  std::string active = SceneManager::activeScene().name;
  // A load still pending fails the check too, because the active scene is about to be replaced.
  if (SceneManager::hasPendingLoad() || active != l.words[2])
    return {Error{"expected scene " + l.words[2] + ", the active scene is " + active}, {}};
  return {};
}

// Loads the active scene again, one load a frame, through the scene manager as the game does;
// done when the last load has happened. A load that ends in another scene (a broken file sends
// the player to the fallback scene) stops the reloads and fails the next "expect scene".
ScriptRunner::Outcome reloadCommand(const ScriptLine& l) {
  const std::string scene = SceneManager::activeScene().name;
  if (!SceneManager::sceneExists(scene)) return {Error{"the active scene " + scene + " has no scene file"}, {}};
  long left = std::strtol(l.words[1].c_str(), nullptr, 10);
  // The lambda is mutable because it keeps its own count. For "reload 2" it asks for a load and
  // leaves 1, waits until that has happened, asks again and leaves 0, and is done after the
  // second. "reload 0" is done at once.
  return {Status::success(), [scene, left]() mutable {
            // Tested first, so a new load is not requested while one is outstanding.
            if (SceneManager::hasPendingLoad()) return false;
            if (left <= 0 || SceneManager::activeScene().name != scene) return true;
            --left;
            SceneManager::loadScene(scene);
            return false;
          }};
}

}  // namespace

// A rough filter applied before the detailed checks, which rely on it when they read w[1]. A newly
// registered command word needs an entry here too, or parseScript() refuses its lines as unknown.
const std::map<std::string, std::vector<int>>& scriptCommandArities() {
  // Argument counts after the command word; -1 means "one or more".
  static const std::map<std::string, std::vector<int>> a = {
      {"wait", {1}},         {"frames", {1}}, {"log", {-1}},       {"tap", {1, 2, 3, 4}},
      {"drag", {2, 3, 4, 5}}, {"key", {1}},    {"expect", {2, -1}}, {"screenshot", {1}},
      {"focus", {1}},        {"pause", {1}},  {"reload", {1}},     {"unlock", {1}},
  };
  return a;
}

namespace {

// "@Path", or a layer's reference "kind:value" (bag:1001); numbers are coordinates.
bool isObjectWord(const std::string& w) {
  if (w.size() > 1 && w[0] == '@') return true;
  auto colon = w.find(':');
  // Both sides of the colon need text: "bag:1001" passes, ":1001" and "bag:" do not.
  return colon != std::string::npos && colon > 0 && colon + 1 < w.size() && w[0] != '@';
}

// The words a pointer target takes from words[i]: 1 for an object, 2 for X Y, 0 when neither.
std::size_t targetWords(const std::vector<std::string>& w, std::size_t i) {
  // Callers may ask past the last word; that counts as no target.
  if (i >= w.size()) return 0;
  if (isObjectWord(w[i])) return 1;
  // A coordinate needs its partner: "100 200" gives 2, a lone "100" gives 0.
  return i + 1 < w.size() && isNumber(w[i]) && isNumber(w[i + 1]) ? 2 : 0;
}

// Nothing after `i`, or one number of seconds (0 to a day).
bool optionalSeconds(const std::vector<std::string>& w, std::size_t i) {
  // `i` is the index just after the target, so any further word has to be the last one.
  return i == w.size() || (i + 1 == w.size() && isSeconds(w[i]));
}

// Why a tap, drag or expect line does not fit its command ("" when it fits).
std::string checkTap(const std::vector<std::string>& w) {
  const char* usage =
      "tap takes X Y, @Path or world X Y (finite numbers), then the seconds to hold (optional, 0 to 86400)";
  // "world" is neither an object word nor a number, so targetWords() would refuse it; its seconds
  // stand at index 4.
  if (w[1] == "world") {
    bool fits = w.size() >= 4 && isNumber(w[2]) && isNumber(w[3]) && optionalSeconds(w, 4);
    return fits ? "" : usage;
  }
  // For "tap 100 200 1.5" n is 2, so the seconds are expected at index 3, the last of four words.
  std::size_t n = targetWords(w, 1);
  return n && optionalSeconds(w, 1 + n) ? "" : usage;
}

std::string checkDrag(const std::vector<std::string>& w) {
  // Where the second end starts depends on the length of the first. For "drag @A 300 400 0.5" from
  // is 1 and to is 2, which puts the seconds at index 4.
  std::size_t from = targetWords(w, 1), to = from ? targetWords(w, 1 + from) : 0;
  if (from && to && optionalSeconds(w, 1 + from + to)) return "";
  return "drag takes FROM TO [SECONDS]: each end @Path or X Y (finite reference pixels), FROM also bag:ITEMID;"
         " seconds 0 to 86400";
}

std::string checkExpect(const std::vector<std::string>& w) {
  const std::string& what = w[1];
  const std::size_t n = w.size() - 1;
  // Does not check the index itself, so each use has to follow a test of n.
  auto is = [&](std::size_t i, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* x) { return w[i] == x; });
  };
  // The count is tested first in each case, which keeps w[2] and w[3] in range. An empty quoted
  // word is no problem, as its [0] reads as the null character.
  bool fits = (what == "scene" && n == 2) ||
              (what == "object" && n == 3 && w[2][0] == '@' && is(3, {"active", "inactive"})) ||
              (what == "progress" && n == 3 && is(3, {"locked", "unlocked", "won"})) ||
              (what == "saved" && n == 3 && is(3, {"hint", "answer", "nothing"})) ||
              (what == "saved" && n == 3 && w[2] == "achievement" && isCount(w[3])) ||
              (what == "analytics" && n == 3) || (what == "text" && n >= 3 && w[2][0] == '@') ||
              (what == "machine" && (n == 3 || n == 4) && w[2].size() > 1 && w[2][0] == '@');
  // Handled apart so that the message can quote the wrong word; with another number of words it
  // falls through to the general usage text.
  if (what == "bag" && n == 3) {
    if (!isCount(w[2])) return "expect bag takes an item id (a whole number), got \"" + w[2] + "\"";
    if (!isCount(w[3])) return "expect bag takes a count (a whole number), got \"" + w[3] + "\"";
    return "";
  }
  if (what == "stage" && n == 2) return isCount(w[2]) ? "" : "expect stage takes a stage number, got \"" + w[2] + "\"";
  if (fits) return "";
  return "expect takes: scene NAME | object @Path active|inactive | progress LEVEL locked|unlocked|won"
         " | saved LEVEL hint|answer|nothing | saved achievement ID | analytics EVENT MISSION | text @Path TEXT"
         " | bag ITEMID N | stage N | machine @Path [NAME] STATE";
}

// Lines that set things up before the game boots, so they stand with the option lines.
bool isSetupCommand(const std::string& cmd) { return cmd == "unlock"; }

}  // namespace

Result<Script> parseScript(const std::string& text, const std::string& file) {
  Script script;
  script.file = file;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  auto bad = [&](const ScriptLine& l, const std::string& why) { return Error{where(file, l) + ": " + why}; };
  while (std::getline(in, raw)) {
    ++number;
    // The trimmed line is kept beside its words so that messages can quote it as written.
    ScriptLine line{number, trim(raw), splitWords(raw)};
    // Blank and comment-only lines are dropped but still counted, which keeps the reported numbers
    // true to the file.
    if (line.words.empty()) continue;
    const std::string& cmd = line.words[0];
    if (cmd == "option") {
      // Only commands close this section, so option and setup lines may be mixed.
      if (!script.commands.empty()) return bad(line, "option lines must come before the first command");
      if (line.words.size() < 2) return bad(line, "option needs a command-line option");
      script.options.insert(script.options.end(), line.words.begin() + 1, line.words.end());
      continue;
    }
    auto arity = scriptCommandArities().find(cmd);
    if (arity == scriptCommandArities().end()) return bad(line, "unknown command \"" + cmd + "\"");
    int n = static_cast<int>(line.words.size()) - 1;
    bool fits = false;
    // -1 accepts any count from one up: "log" alone has n = 0 and is refused.
    for (int a : arity->second) fits = fits || a == n || (a == -1 && n >= 1);
    if (!fits) return bad(line, "wrong number of arguments for \"" + cmd + "\"");
    // Setup lines leave the loop here with just their argument count checked; none of the word
    // checks below covers them.
    if (isSetupCommand(cmd)) {
      if (!script.commands.empty())
        return bad(line, cmd + " must come before the first command: it sets the progress the game boots with");
      script.setup.push_back(std::move(line));
      continue;
    }
    // Each check below belongs to a different command, so at most one of them sets the reason.
    std::string why;
    if (cmd == "wait" && !isSeconds(line.words[1]))
      why = "wait takes seconds: a number from 0 to 86400, got \"" + line.words[1] + "\"";
    if (cmd == "frames" && !isCount(line.words[1]))
      why = "frames takes a whole number of frames below 1000000000, got \"" + line.words[1] + "\"";
    if (cmd == "reload" && !isCount(line.words[1])) why = "reload takes a number of loads";
    if (cmd == "tap") why = checkTap(line.words);
    if (cmd == "drag") why = checkDrag(line.words);
    if (cmd == "key" && line.words[1] != "back") why = "the only key is \"back\"";
    if (cmd == "focus" && line.words[1] != "lost" && line.words[1] != "gained") why = "focus takes lost or gained";
    if (cmd == "pause" && line.words[1] != "on" && line.words[1] != "off") why = "pause takes on or off";
    if (cmd == "expect") why = checkExpect(line.words);
    if (!why.empty()) return bad(line, why);
    // `cmd` refers into `line`, so the move has to come after its last use.
    script.commands.push_back(std::move(line));
  }
  return script;
}

Result<Script> loadScript(const std::string& path) {
  auto text = readTextFile(path);
  if (!text) return Error{text.error()};
  return parseScript(text.value(), path);
}

// Registering a name again replaces the earlier command, built-in ones included.
void ScriptRunner::registerCommand(const std::string& name, Command command) { commands()[name] = std::move(command); }

namespace {
std::map<std::string, ScriptRunner::SetupCommand>& setupCommands() {
  static std::map<std::string, ScriptRunner::SetupCommand> c;
  return c;
}
}  // namespace

void ScriptRunner::registerSetupCommand(const std::string& name, SetupCommand command) {
  setupCommands()[name] = std::move(command);
}

Status runScriptSetup(const Script& script) {
  // Stops at the first line that fails; what earlier lines did is not undone.
  for (const ScriptLine& line : script.setup) {
    auto it = setupCommands().find(line.words[0]);
    if (it == setupCommands().end())
      return Error{where(script.file, line) + ": \"" + line.words[0] + "\" is not available in this program"};
    if (Status st = it->second(line); !st) return Error{where(script.file, line) + ": " + st.error()};
  }
  return Status::success();
}

bool ScriptRunner::hasCommand(const std::string& name) { return commands().count(name) > 0; }

ScriptRunner::ScriptRunner(Script script) : script_(std::move(script)) {}

// True means a command is still waiting and step() should be called again; false means the script
// has ended or failed.
bool ScriptRunner::step() {
  if (failed()) return false;
  if (pending_) {
    if (!pending_()) return true;
    // Cleared once done, and the next line then runs within the same call.
    pending_ = nullptr;
  }
  while (next_ < script_.commands.size()) {
    // next_ moves on before the command runs, so a line that leaves a continuation is not started
    // a second time.
    const ScriptLine& line = script_.commands[next_++];
    auto it = commands().find(line.words[0]);
    if (it == commands().end()) {
      failure_ = where(script_.file, line) + ": \"" + line.words[0] + "\" is not available in this program";
      return false;
    }
    Outcome out = it->second(line);
    if (!out.status) {
      failure_ = where(script_.file, line) + ": " + out.status.error();
      return false;
    }
    if (out.continuation) {
      // Asked once right away, so commands that finish at once follow each other without costing a
      // step.
      if (out.continuation()) continue;  // already done (e.g. "wait 0")
      pending_ = std::move(out.continuation);
      return true;
    }
  }
  return false;
}

}  // namespace engine
