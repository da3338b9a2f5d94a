#pragma once
// otlevel validate: every scene, template, state machine, clip and atlas of a content tree
// against its schema and the class registry, and every link between scenes and tables.
#include <optional>
#include <string>
#include <vector>

// Why dir cannot be validated (no such folder, no Scenes/ in it); nothing when it can.
std::optional<std::string> contentTreeProblem(const std::string& dir);

// An argument of validate that names a content tree rather than a scene: a folder, or a path
// that is not a scene file.
bool namesContentTree(const std::string& arg);

// Prints the findings and a summary; 0 when there are none, 1 otherwise. With scenes named
// (names or .json files), only those scenes are checked, each on its own. The resource root is
// already set to assets/Resources.
int runValidate(const std::string& assets, const std::vector<std::string>& scenes);
