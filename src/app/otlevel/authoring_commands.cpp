#include "authoring_commands.h"

#include <algorithm>
#include <filesystem>

const char* const kAuthoringUsage =
    "       otlevel walkthrough [--assets DIR] [--scripts DIR] [--work DIR] [NAME...]\n"
    "       otlevel new-level [--assets DIR] [--scripts DIR] N\n"
    "       otlevel answers [--assets DIR] [--scripts DIR] [--work DIR] [NAME...]\n"
    "       otlevel pack-atlas [--assets DIR] ATLAS\n";

int (*authoringCommand(const std::string& name))(const Args&) {
  if (name == "walkthrough") return walkthroughCommand;
  if (name == "new-level") return newLevelCommand;
  if (name == "answers") return answersCommand;
  if (name == "pack-atlas") return packAtlasCommand;
  return nullptr;
}

bool parseToolOptions(const Args& args, const std::vector<std::string>& allowed, ToolOptions& o, std::string& error) {
  o.assets = OT_SOURCE_ASSETS;
  o.scripts = (std::filesystem::path(OT_SOURCE_ASSETS) / ".." / "tests" / "walkthroughs").lexically_normal().string();
  o.work = (std::filesystem::temp_directory_path() / "otlevel").string();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      o.names.push_back(a);
      continue;
    }
    if (std::find(allowed.begin(), allowed.end(), a) == allowed.end()) {
      error = "unknown option " + a;
      return false;
    }
    if (++i >= args.size()) {
      error = a + " needs a folder";
      return false;
    }
    (a == "--assets" ? o.assets : a == "--scripts" ? o.scripts : o.work) = args[i];
  }
  return true;
}
