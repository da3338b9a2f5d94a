#pragma once
// Looking at built machines without running them (the otlevel tool and tests): Graphviz
// output and the check that every event an action sends is listened to by some transition.
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class StateMachineComponent;

// Every machine component in the trees, depth first, inactive objects included.
std::vector<StateMachineComponent*> collectStateMachines(const std::vector<SceneObject*>& roots);

// One digraph; a cluster per machine with its states (the start state drawn double), its
// transitions labelled with their events, and global transitions from an "any state" node.
std::string stateMachinesToDot(const std::vector<StateMachineComponent*>& machines, const std::string& graphName);

// "file: at /path: event "X" is sent but no state machine listens to it", for every event sent
// by an action parameter that no transition of these machines (and not "FINISHED") takes.
std::vector<std::string> findUnheardEvents(const std::vector<StateMachineComponent*>& machines);

}  // namespace engine

namespace engine {

// What the otlevel tool reports about one scene file.
struct SceneFsmReport {
  std::vector<std::string> problems;  // load errors (file, JSON path, name) and unheard events
  std::string dot;                    // the scene's machines as a graph (empty when it did not load)
  std::size_t machineCount = 0;
};

// Builds the scene file without waking it (nothing runs), checks and draws its machines, and
// discards it again. The active scene is left as it was.
SceneFsmReport inspectSceneFile(const std::string& file, const std::string& graphName);

}  // namespace engine
