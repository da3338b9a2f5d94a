#pragma once
// otlevel's authoring commands, each in a file of its own: they take the arguments after the
// command's name and return the exit status (0 fine, 1 something failed, 2 bad usage).
#include <optional>
#include <string>
#include <vector>

using Args = std::vector<std::string>;

int walkthroughCommand(const Args& args);  // walkthrough.cpp
int newLevelCommand(const Args& args);     // new_level.cpp
int answersCommand(const Args& args);      // answers.cpp
int packAtlasCommand(const Args& args);    // pack_atlas.cpp

// The command of that name; nullptr for validate, fsm-dot and unknown names.
int (*authoringCommand(const std::string& name))(const Args&);

// The usage lines of these commands, for otlevel's help.
std::string authoringUsage();

// The options the authoring commands share, with the source tree's folders as defaults.
struct ToolOptions {
  std::string assets;   // --assets DIR: the assets folder (Resources/, Scenes/)
  std::string scripts;  // --scripts DIR: the walkthroughs
  std::string work;     // --work DIR: where runs keep their data and screenshots
  std::vector<std::string> names;  // the other arguments
};
// Reads the options of `command` (those its help lists). With --help it prints the command's
// help and answers 0; an unknown option, one without its value, or a count of names outside
// [minNames, maxNames] is reported and answers 2; nullopt when the command should run.
std::optional<int> parseToolOptions(const std::string& command, const Args& args, ToolOptions& o, std::size_t minNames,
                                    std::size_t maxNames);
