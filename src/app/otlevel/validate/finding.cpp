/*
 * Turns loader messages into findings and findings into printable lines. findingFromLoaderError
 * cuts a message into file, pointer and reason, then picks a hint by searching the reason for
 * known phrases, so a reworded loader message can fall through to the general hint. pointerJoin
 * and listOf are text helpers for building findings.
 */
#include "finding.h"

namespace {

std::string hintForLoaderReason(const std::string& reason) {
  auto has = [&reason](const char* s) { return reason.find(s) != std::string::npos; };
  if (has("unknown class") || has("unknown action"))
    return "use a registered class (docs/LEVELS.md lists them) or mend the spelling";
  if (has("unknown field") || has("unknown key")) return "remove the key or mend its spelling";
  if (has("unknown reference")) return "give the path of an existing object from the scene's (or template's) root";
  if (has("missing resource") || has("missing template") || has("missing texture"))
    return "add the file under Resources/ or correct the path (without the extension)";
  if (has("unknown variable") || has("unknown global variable"))
    return "declare the variable in the machine's \"variables\" (or Resources/FsmGlobals.json)";
  if (has("has no method")) return "call a method the class declares (its reflect lists them) or mend the name";
  if (has("picture tiles")) return "write one tile per level with tools/stage_scene.py";
  if (has("is sent but no state machine listens")) return "add a transition on the event or mend its name";
  // Tested last because the word is so broad: the message about an event that no state machine
  // listens for contains it too and would get this hint.
  if (has("state")) return "name a state of the same machine";
  return "correct the value as the reason says";
}

}  // namespace

std::string formatFinding(const Finding& f) {
  return f.file + ": " + (f.path.empty() ? "/" : f.path) + ": " + f.message + "; fix: " + f.hint;
}

Finding findingFromLoaderError(const std::string& error, const std::string& root) {
  Finding f;
  std::string rest = error;
  // In "ROOT/Scenes/A.json: at /objects/3: unknown field x" the file is what precedes the
  // separator, the path is /objects/3 and the rest is the reason; 5 is the length of the
  // separator.
  if (auto at = error.find(": at "); at != std::string::npos) {
    f.file = error.substr(0, at);
    rest = error.substr(at + 5);
    auto colon = rest.find(": ");
    f.path = colon == std::string::npos ? rest : rest.substr(0, colon);
    rest = colon == std::string::npos ? "" : rest.substr(colon + 2);
    // The whole file is stored as an empty path, which formatFinding writes as / again.
    if (f.path == "/") f.path.clear();
  } else if (auto colon = error.find(": "); colon != std::string::npos) {
    f.file = error.substr(0, colon);
    rest = error.substr(colon + 2);
  }
  std::string prefix = root.ends_with('/') ? root : root + "/";
  if (f.file.starts_with(prefix)) f.file = f.file.substr(prefix.size());
  f.message = rest;
  f.hint = hintForLoaderReason(rest);
  return f;
}

std::string pointerJoin(const std::string& base, const std::string& key) {
  std::string escaped;
  // Working character by character keeps an inserted ~ from being escaped again: a/b~c becomes
  // a~1b~0c.
  for (char c : key) {
    if (c == '~') escaped += "~0";
    else if (c == '/') escaped += "~1";
    else escaped += c;
  }
  return base + "/" + escaped;
}

std::string listOf(const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size() && i < 12; ++i) out += (i ? ", " : "") + values[i];
  if (values.size() > 12) out += ", ...";
  return out.empty() ? "(none yet)" : out;
}
