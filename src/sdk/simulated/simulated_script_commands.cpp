/*
 * Adds a script command that searches the analytics log for an event with a given mission and
 * fails when no line holds it.
 */
#include "sdk/simulated/simulated_script_commands.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/platform.h"
#include "engine/runtime/script.h"
#include "sdk/simulated/simulated_plugin_sdk.h"

namespace {

engine::ScriptRunner::Outcome expectAnalyticsCommand(const engine::ScriptLine& line) {
  // Each line is "<time>\tEVENT\tMISSION[\tmore]".
  const std::string wanted = "\t" + line.words[2] + "\t" + line.words[3];
  const auto path = std::filesystem::path(engine::platform::dataFolder()) / OTPluginSDKStandIn::AnalyticsLogName;
  std::ifstream in(path);
  for (std::string entry; std::getline(in, entry);) {
    auto at = entry.find(wanted);
    // The match must end at a tab or at the end of the line, so "s1" does not accept an entry for
    // "s10".
    if (at != std::string::npos && (at + wanted.size() == entry.size() || entry[at + wanted.size()] == '\t')) return {};
  }
  // A log that cannot be opened yields no lines and ends here too.
  return {engine::Error{"expected " + path.string() + " to hold " + line.words[2] + " " + line.words[3]}, {}};
}

}  // namespace

void registerSimulatedPluginScriptCommands() {
  engine::ScriptRunner::registerCommand("expect analytics", expectAnalyticsCommand);
}
