// otlevel: tools for level authors.
//   otlevel validate [ASSETS_DIR] [SCENE...]     checks the content tree (validate/validate_command.h):
//       every file against its schema and the class registry, every link between scenes and
//       tables; with scenes named, only those scenes. --assets DIR is the same as ASSETS_DIR.
//   otlevel fsm-dot [--assets DIR] SCENE         prints the scene's state machines as a Graphviz graph
//   otlevel walkthrough | new-level | answers | pack-atlas   the authoring commands (authoring_commands.h)
// SCENE is a scene name (assets/Scenes/NAME.json) or the path of a scene file. Exit status 0 when
// everything is fine, 1 when a scene has problems, 2 for bad usage.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/fsm/fsm_inspect.h"
#include "engine/fsm/fsm_install.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"
#include "authoring_commands.h"
#include "registration.h"
#include "validate/validate_command.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: otlevel validate [ASSETS_DIR] [SCENE...]\n"
    "       otlevel fsm-dot [--assets DIR] SCENE\n";

constexpr const char* kCommands =
    "\n"
    "  validate     checks every scene, template, state machine, clip and atlas against its schema and\n"
    "               the class registry, and every link between scenes and tables; exit 1 on a finding,\n"
    "               2 for a folder that is no content tree. e.g. otlevel validate assets\n"
    "  fsm-dot      prints a scene's state machines as a Graphviz graph.\n"
    "               e.g. otlevel fsm-dot Level1 | dot -Tsvg > level1.svg\n"
    "  walkthrough  plays walkthroughs headless, each from a fresh data folder, and prints a table.\n"
    "               e.g. otlevel walkthrough Level1 Level2\n"
    "  new-level    scaffolds level N: scene, table rows, tile, hint and answer stubs, walkthrough.\n"
    "               e.g. otlevel new-level 3\n"
    "  answers      writes the answer pictures from the walkthroughs' marked screenshots.\n"
    "               e.g. otlevel answers Level1\n"
    "  pack-atlas   packs a folder of single SVG icons into an atlas sheet and its JSON.\n"
    "               e.g. otlevel pack-atlas StageUIAtlas\n"
    "Exit status: 0 fine, 1 something failed or was found, 2 bad usage. docs/LEVELS.md has the details.\n";

// The authoring commands (walkthrough, new-level, answers, pack-atlas) live in files of their own.
int runAuthoring(int argc, char** argv) {
  auto command = authoringCommand(argv[1]);
  return command(Args(argv + 2, argv + argc));
}

struct Options {
  std::string command;
  std::string assets = OT_SOURCE_ASSETS;
  std::vector<std::string> scenes;
};

bool parse(int argc, char** argv, Options& o) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return false;
  o.command = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--assets") {
      if (++i >= args.size()) return false;
      o.assets = args[i];
    } else if (args[i].rfind("--", 0) == 0) {
      return false;
    } else if (o.command == "validate" && namesContentTree(args[i])) {
      o.assets = args[i];
    } else {
      o.scenes.push_back(args[i]);
    }
  }
  if (o.command == "fsm-dot") return o.scenes.size() == 1;
  return o.command == "validate";
}

// A scene name or a file path -> the file and the name shown in messages.
std::pair<std::string, std::string> sceneFile(const Options& o, const std::string& scene) {
  if (scene.size() > 5 && scene.ends_with(".json")) return {scene, fs::path(scene).stem().string()};
  return {o.assets + "/Scenes/" + scene + ".json", scene};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << kUsage << authoringUsage() << kCommands;
    return 0;
  }
  if (argc > 1 && authoringCommand(argv[1])) return runAuthoring(argc, argv);
  Options o;
  if (!parse(argc, argv, o)) {
    std::cerr << kUsage << authoringUsage();
    return 2;
  }
  if (o.command == "validate")
    if (auto problem = contentTreeProblem(o.assets)) {
      std::cerr << "otlevel validate: " << *problem << "\n" << kUsage;
      return 2;
    }
  // Loader messages go into the report, not around it.
  engine::log::setStderrLevel(engine::LogLevel::Error);
  registerValidatedLibraries();
  engine::Resources::setRoot(o.assets + "/Resources");
  // A damaged picture or sound is a finding here; the player goes on without it.
  engine::Resources::setUnloadableResourcesAreErrors(true);
  if (auto st = engine::installStateMachines(); !st) {
    std::cerr << "otlevel: " << st.error() << "\n";
    return 1;
  }
  if (o.command == "fsm-dot") {
    auto [file, name] = sceneFile(o, o.scenes[0]);
    auto report = engine::inspectSceneFile(file, name);
    if (report.dot.empty()) {
      for (auto& p : report.problems) std::cerr << p << "\n";
      return 1;
    }
    std::cout << report.dot;
    return 0;
  }
  return runValidate(o.assets, o.scenes);
}
