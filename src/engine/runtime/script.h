#pragma once
// Headless scripts: one command a line, '#' starts a comment.
//   option --level s1          (only before the first command: acts as a command-line option)
//   unlock LEVEL               (only before the first command: progress set before the game boots)
//   wait SECONDS | frames N | log TEXT | expect scene NAME
//   tap TARGET [SECONDS] | tap world X Y [SECONDS] | drag FROM TO [SECONDS] | key back
//     (TARGET, FROM, TO: X Y in reference pixels, @Path, or a layer's reference such as bag:ITEMID)
//   screenshot FILE.png
//   focus lost|gained | pause on|off | reload N (the active scene, N times, one load a frame)
//   expect object @Path active|inactive | expect progress LEVEL locked|unlocked|won
//   expect text @Path TEXT (the object's Text shows TEXT, its words joined by single spaces)
//   expect saved LEVEL hint|answer|nothing (the save file holds it unlocked; nothing: neither)
//   expect saved achievement ID (the save file holds that achievement earned, once)
//   expect analytics EVENT MISSION (the simulated plugin logged that report)
//   expect bag ITEMID N | expect stage N | expect machine @Path [NAME] STATE
// The runner parses the whole format; each layer registers the commands it implements. A
// command may span frames (it returns a continuation polled once per frame). A failed command
// ends the run and names the script line.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/result.h"

namespace engine {

struct ScriptLine {
  int number = 0;                   // 1-based line in the file
  std::string text;                 // the line as written (trimmed)
  std::vector<std::string> words;   // command and arguments, quotes removed
};

struct Script {
  std::string file;
  std::vector<std::string> options;  // from "option" lines, split into words
  std::vector<ScriptLine> setup;     // lines that run before the game boots (unlock)
  std::vector<ScriptLine> commands;
};

// Parses a script; errors name the file and line (unknown commands, bad arguments).
Result<Script> parseScript(const std::string& text, const std::string& file);
Result<Script> loadScript(const std::string& path);

class ScriptRunner {
 public:
  // Polled once per frame until it returns true.
  using Continuation = std::function<bool()>;
  struct Outcome {
    Status status;
    Continuation continuation;  // empty: the command is done
  };
  using Command = std::function<Outcome(const ScriptLine& line)>;

  // Commands every runner knows; layers add theirs at start-up (tap, drag, screenshot, ...).
  static void registerCommand(const std::string& name, Command command);
  static bool hasCommand(const std::string& name);
  // Setup commands run once, before the game boots (runScriptSetup); layers register them.
  using SetupCommand = std::function<Status(const ScriptLine& line)>;
  static void registerSetupCommand(const std::string& name, SetupCommand command);

  explicit ScriptRunner(Script script);

  // Runs commands until one needs frames to pass; call once per frame before the frame runs.
  // Returns false once the script is finished or failed.
  bool step();
  bool finished() const { return next_ >= script_.commands.size() && !pending_; }
  bool failed() const { return !failure_.empty(); }
  // "file:line: command: reason".
  const std::string& failure() const { return failure_; }

 private:
  Script script_;
  std::size_t next_ = 0;
  Continuation pending_;
  std::string failure_;
};

// Runs the script's setup lines in order, before the game boots; the error names the line
// ("file:line: unlock s99: reason").
Status runScriptSetup(const Script& script);

// The words a command understands, for parse-time checks: name -> allowed argument counts.
const std::map<std::string, std::vector<int>>& scriptCommandArities();

}  // namespace engine
