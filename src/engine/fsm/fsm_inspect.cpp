/*
 * Gathers the state machines of built object trees and derives two things from them: a Graphviz
 * drawing and a list of events that are sent but not listened to. inspectSceneFile() ties the
 * steps together: it loads the JSON, builds a temporary scene, collects the machines, then checks
 * and draws them. A failed load or build ends early with the error as the problem, a count of zero
 * and an empty graph.
 */
#include "engine/fsm/fsm_inspect.h"

#include <set>
#include <sstream>

#include "engine/fsm/state_machine_component.h"
#include "engine/object/scene.h"
#include "engine/platform/json.h"
#include "engine/scene/object_loader.h"
#include "engine/object/scene_object.h"

namespace engine {

namespace {

// Adds an object's own machines before those of its children, in child order. This order fixes the
// index each machine gets in the graph.
void collect(SceneObject* o, std::vector<StateMachineComponent*>& out) {
  for (auto* c : o->getComponents<StateMachineComponent>()) out.push_back(c);
  for (std::size_t i = 0; i < o->childCount(); ++i) collect(o->child(i), out);
}

// Makes a DOT string literal: quotes and backslashes get a backslash in front, and a line break
// becomes the two characters \n, so the literal stays on one line.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    if (ch == '"' || ch == '\\') out += '\\';
    if (ch == '\n') {
      out += "\\n";
      continue;
    }
    out += ch;
  }
  return out + "\"";
}

}  // namespace

std::vector<StateMachineComponent*> collectStateMachines(const std::vector<SceneObject*>& roots) {
  std::vector<StateMachineComponent*> out;
  for (auto* r : roots)
    if (r) collect(r, out);
  return out;
}

std::string stateMachinesToDot(const std::vector<StateMachineComponent*>& machines, const std::string& graphName) {
  std::ostringstream dot;
  dot << "digraph " << quoted(graphName) << " {\n  rankdir=LR;\n  node [shape=box, style=rounded];\n";
  for (std::size_t m = 0; m < machines.size(); ++m) {
    const StateMachine& fsm = machines[m]->machine();
    // Node ids carry the machine's index: two machines may have states of the same name.
    auto id = [m](const std::string& state) { return quoted("m" + std::to_string(m) + ":" + state); };
    // Graphviz draws a box around a subgraph only if its name starts with "cluster", so the prefix
    // matters.
    dot << "  subgraph " << quoted("cluster_" + std::to_string(m)) << " {\n";
    dot << "    label=" << quoted(fsm.describe()) << ";\n";
    dot << "    " << id("(start)") << " [shape=point];\n";
    for (auto& s : fsm.states()) {
      dot << "    " << id(s->name()) << " [label=" << quoted(s->name());
      if (s->name() == fsm.startState()) dot << ", peripheries=2";
      dot << "];\n";
    }
    dot << "    " << id("(start)") << " -> " << id(fsm.startState()) << ";\n";
    for (auto& s : fsm.states())
      for (auto& t : s->transitions())
        dot << "    " << id(s->name()) << " -> " << id(t.target) << " [label=" << quoted(t.event) << "];\n";
    if (!fsm.globalTransitions().empty()) {
      dot << "    " << id("(any)") << " [label=\"any state\", shape=plaintext];\n";
      for (auto& t : fsm.globalTransitions())
        dot << "    " << id("(any)") << " -> " << id(t.target) << " [label=" << quoted(t.event) << ", style=dashed];\n";
    }
    dot << "  }\n";
  }
  dot << "}\n";
  return dot.str();
}

std::vector<std::string> findUnheardEvents(const std::vector<StateMachineComponent*>& machines) {
  // Events heard by all the machines are pooled, so one counts as heard if any machine here has a
  // transition for it, even if it is sent to another. FINISHED is put in beforehand and is not
  // reported.
  std::set<std::string> heard{kFsmFinished};
  for (auto* c : machines) {
    for (auto& s : c->machine().states())
      for (auto& t : s->transitions()) heard.insert(t.event);
    for (auto& t : c->machine().globalTransitions()) heard.insert(t.event);
  }
  std::vector<std::string> problems;
  for (auto* c : machines)
    for (auto& use : c->machine().sentEvents())
      if (!heard.count(use.event))
        problems.push_back(use.where + ": event \"" + use.event + "\" is sent but no state machine listens to it");
  return problems;
}

SceneFsmReport inspectSceneFile(const std::string& file, const std::string& graphName) {
  SceneFsmReport report;
  auto json = loadJsonFile(file);
  if (!json) {
    report.problems.push_back(json.error());
    return report;
  }
  // A scratch scene: the objects are built but never woken, and go with it.
  Scene scratch(graphName);
  std::vector<SceneObject*> roots;
  if (auto st = ObjectLoader::buildScene(json.value(), file, scratch, roots); !st) {
    report.problems.push_back(st.error());
    return report;
  }
  // These pointers lead into `scratch`, which dies on return. The report therefore takes just text
  // and a count from them.
  auto machines = collectStateMachines(roots);
  report.machineCount = machines.size();
  report.problems = findUnheardEvents(machines);
  report.dot = stateMachinesToDot(machines, graphName);
  return report;
}

}  // namespace engine
