#pragma once
// An author's hot reload (F5): the configuration tables, the resources (sprites, atlases, SVG
// pictures, clips, object templates) and the current scene are read again from disk and the
// scene starts over, so a change shows without restarting the game. Progress stays as it is.
// A file that no longer loads is reported and the running scene keeps its data: a table that
// does not load keeps its records, and the resources come back into the cache. Main thread,
// between frames (where a scene load happens).
#include <string>
#include <vector>

namespace otgame {

struct ReloadReport {
  std::string scene;
  bool restarted = false;  // the scene started over from the files read again
  // Each file that did not load (file, place, reason), and the errors logged on the way.
  std::vector<std::string> problems;
};

ReloadReport hotReload();

}  // namespace otgame
