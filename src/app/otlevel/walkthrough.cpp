// otlevel walkthrough [NAME...]: plays walkthroughs headless through the real player, each from
// a fresh data folder, and prints a table of script, result, frames and seconds.
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <iostream>

#include "authoring_commands.h"
#include "walkthrough_run.h"

namespace fs = std::filesystem;

namespace {

// NAME, NAME.script or a path -> the script file; every script of the folder when none is named.
std::vector<fs::path> scriptsToRun(const ToolOptions& o) {
  std::vector<fs::path> scripts;
  for (auto& name : o.names) {
    fs::path p = name;
    if (p.extension() != ".script") p = fs::path(o.scripts) / (name + ".script");
    else if (!p.has_parent_path()) p = fs::path(o.scripts) / p;
    scripts.push_back(p);
  }
  if (o.names.empty()) {
    std::error_code ec;
    for (auto& e : fs::directory_iterator(o.scripts, ec))
      if (e.path().extension() == ".script") scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
  }
  return scripts;
}

}  // namespace

int walkthroughCommand(const Args& args) {
  ToolOptions o;
  if (auto done = parseToolOptions("walkthrough", args, o, 0, SIZE_MAX)) return *done;
  auto scripts = scriptsToRun(o);
  if (scripts.empty()) {
    std::cerr << "otlevel walkthrough: no walkthroughs (*.script) in " << o.scripts << "\n";
    return 1;
  }
  WalkthroughSetup setup{programFolder(), o.scripts, o.assets};
  std::size_t width = 6;
  for (auto& s : scripts) width = std::max(width, s.stem().string().size());
  std::printf("%-*s  %-6s  %7s  %7s\n", static_cast<int>(width), "script", "result", "frames", "seconds");
  int failed = 0;
  for (auto& script : scripts) {
    std::string name = script.stem().string();
    WalkthroughRun r;
    std::error_code ec;
    if (!fs::is_regular_file(script, ec)) r.failure = "no such walkthrough: " + script.string();
    else r = runWalkthrough(setup, script, fs::path(o.work) / name);
    if (!r.passed) ++failed;
    std::printf("%-*s  %-6s  %7ld  %7.2f", static_cast<int>(width), name.c_str(), r.passed ? "pass" : "FAIL", r.frames,
                r.seconds);
    if (!r.passed) std::printf("  %s", r.failure.c_str());
    std::printf("\n");
    std::fflush(stdout);
  }
  std::printf("%zu of %zu walkthroughs passed (work folders under %s)\n", scripts.size() - failed, scripts.size(),
              o.work.c_str());
  return failed ? 1 : 0;
}
