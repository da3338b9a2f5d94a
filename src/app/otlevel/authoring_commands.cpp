/*
 * Keeps the table of otlevel's authoring commands and what is derived from it: the lookup by name,
 * the usage lines and the parsing of options. A command is looked up through authoringCommand;
 * parseToolOptions, given the command's name, goes back to the same row for the accepted options
 * and the help text. The row is therefore the one place where a command's options and its help are
 * kept in step.
 */
#include "authoring_commands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

struct Command {
  const char* name;
  int (*run)(const Args&);
  // The flags this command accepts; each takes the next argument as its value.
  std::vector<std::string> options;
  // Keep the operand as the last word: parseToolOptions cuts it out for its "missing" message.
  const char* usage;
  const char* help;
};

const char* const kFolders =
    "  --assets DIR   the assets folder (Resources/, Scenes/); default: the source tree's assets/\n";
const char* const kScripts =
    "  --scripts DIR  the walkthroughs; default: those of the assets' tree (ASSETS/../tests/walkthroughs/)\n";
const char* const kWork =
    "  --work DIR     where each run keeps its data folder and screenshots (DIR/NAME/); default $TMPDIR/otlevel\n";

// The order of the rows is the order of the lines in authoringUsage.
const Command kCommands[] = {
    {"walkthrough", walkthroughCommand, {"--assets", "--scripts", "--work"}, "[--assets DIR] [--scripts DIR] [--work DIR] [NAME...]",
     "Plays walkthroughs headless through the otgame next to otlevel, each from a fresh data folder,\n"
     "and prints a row per script: result (the failing line and what was found), frames, seconds.\n"
     "NAME is a script of the walkthroughs' folder (Level1 or Level1.script) or a path; none: all.\n"
     "Exit status 1 when any walkthrough fails.\n"
     "Example: otlevel walkthrough Level1 Level2\n"},
    {"new-level", newLevelCommand, {"--assets", "--scripts"}, "[--assets DIR] [--scripts DIR] N",
     "Scaffolds level N: its scene with two stages and a starter logic, placeholder art, rows in\n"
     "LevelCfg, LevelItemCfg, TipCfg, AnswerCfg and BagItemCfg, its level-select tile, and a\n"
     "walkthrough that wins it. A level number that exists is refused before anything is written.\n"
     "Example: otlevel new-level 3 && otlevel validate Level3 && otlevel walkthrough Level3\n"},
    {"answers", answersCommand, {"--assets", "--scripts", "--work"}, "[--assets DIR] [--scripts DIR] [--work DIR] [NAME...]",
     "Draws answer pages from walkthrough screenshots marked by a comment right before them:\n"
     "  # answer LEVEL PAGE [X Y]\n"
     "The walkthrough is played; a 480 x 320 cut around X Y (or the next `tap X Y`) with a ring on it\n"
     "is written where AnswerCfg's TipImg of that page points (PNG). NAME: walkthroughs to use;\n"
     "none: every walkthrough with such marks.\n"
     "Example: otlevel answers Level3\n"},
    {"pack-atlas", packAtlasCommand, {"--assets"}, "[--assets DIR] ATLAS",
     "Packs the icons Resources/SpriteAtlas/ATLAS/NAME.svg into SpriteAtlas/ATLASSheet.svg and\n"
     "SpriteAtlas/ATLAS.json. Listed sprites keep their names, order and pivots; new icons follow.\n"
     "Example: otlevel pack-atlas ItemAtlas\n"},
};

const Command* find(const std::string& name) {
  for (const auto& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

}  // namespace

// Reads as: a function that takes a name and returns a pointer to an int(const Args&) function.
int (*authoringCommand(const std::string& name))(const Args&) {
  const Command* c = find(name);
  return c ? c->run : nullptr;
}

std::string authoringUsage() {
  std::string s;
  for (const auto& c : kCommands) s += std::string("       otlevel ") + c.name + " " + c.usage + "\n";
  return s;
}

std::optional<int> parseToolOptions(const std::string& command, const Args& args, ToolOptions& o, std::size_t minNames,
                                    std::size_t maxNames) {
  // The name has to be in the table, since find's result is dereferenced at once; a command passes
  // its own name, as answersCommand does with "answers".
  const Command& c = *find(command);
  // Prints the reason and the usage line and yields 2, so that a caller can return its result
  // directly.
  auto bad = [&](const std::string& why) {
    std::fprintf(stderr, "otlevel %s: %s\nusage: otlevel %s %s (otlevel %s --help)\n", c.name, why.c_str(), c.name, c.usage,
                 c.name);
    return 2;
  };
  o.assets = OT_SOURCE_ASSETS;
  // Stays empty until the arguments are read, because its default follows the final assets folder:
  // "--assets copy/assets" gives copy/tests/walkthroughs.
  o.scripts.clear();
  o.work = (std::filesystem::temp_directory_path() / "otlevel").string();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes effect when it is reached: a mistake before it is reported instead, one after it is
    // not looked at.
    if (a == "--help" || a == "-h") {
      std::printf("usage: otlevel %s %s\n%s", c.name, c.usage, c.help);
      // A new flag needs a text of its own here and a target in the assignment below: in both
      // places whatever is neither --assets nor --scripts is treated as --work.
      for (auto& opt : c.options) std::fputs(opt == "--assets" ? kFolders : opt == "--scripts" ? kScripts : kWork, stdout);
      return 0;
    }
    // One dash does not make an option: apart from -h, an argument such as "-x" is taken as a
    // name.
    if (a.rfind("--", 0) != 0) {
      o.names.push_back(a);
      continue;
    }
    if (std::find(c.options.begin(), c.options.end(), a) == c.options.end()) return bad("unknown option " + a);
    // The next argument is the value whatever it looks like, so "--work --assets" names a folder
    // called "--assets".
    if (++i >= args.size()) return bad(a + " needs a folder");
    (a == "--assets" ? o.assets : a == "--scripts" ? o.scripts : o.work) = args[i];
  }
  if (o.names.size() < minNames) {
    // The last word of the usage is the operand: new-level's "[--assets DIR] [--scripts DIR] N"
    // gives "missing N".
    std::string usage = c.usage;
    return bad("missing " + usage.substr(usage.rfind(' ') + 1));
  }
  if (o.names.size() > maxNames) return bad("too many arguments");
  // Scenes and walkthroughs belong to one tree: a level scaffolded into a copy of the assets gets
  // its walkthrough in that copy, never in the tree the tool was built from.
  if (o.scripts.empty())
    o.scripts = (std::filesystem::path(o.assets) / ".." / "tests" / "walkthroughs").lexically_normal().string();
  return std::nullopt;
}
