/*
 * Adds a script check that compares the Text on a named object with the words on the script line,
 * exactly and with case, and reports any mismatch as an error.
 */
#include "engine/canvas/canvas_script_commands.h"

#include "engine/canvas/text.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/runtime/script.h"

namespace engine {
namespace {

ScriptRunner::Outcome expectTextCommand(const ScriptLine& l) {
  std::string wanted;
  // Words 0 and 1 are the command and word 2 the path, so the text starts at 3.
  for (std::size_t i = 3; i < l.words.size(); ++i) wanted += (i > 3 ? " " : "") + l.words[i];
  SceneObject* o = findScriptObject(l.words[2]);
  if (!o) return {Error{"no object " + l.words[2] + " in the active scene or the persistent objects"}, {}};
  auto* text = o->getComponent<Text>();
  if (!text) return {Error{l.words[2] + " has no Text"}, {}};
  if (text->text() != wanted) return {Error{"expected " + l.words[2] + " to show \"" + wanted + "\", it shows \"" + text->text() + "\""}, {}};
  return {};
}

}  // namespace

void registerCanvasScriptCommands() { ScriptRunner::registerCommand("expect text", expectTextCommand); }

}  // namespace engine
