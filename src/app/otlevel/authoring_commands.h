#pragma once
// otlevel's authoring commands, each in a file of its own: they take the arguments after the
// command's name and return the exit status (0 fine, 1 something failed, 2 bad usage).
#include <string>
#include <vector>

using Args = std::vector<std::string>;

int walkthroughCommand(const Args& args);  // walkthrough.cpp
int newLevelCommand(const Args& args);     // new_level.cpp
int answersCommand(const Args& args);      // answers.cpp
int packAtlasCommand(const Args& args);    // pack_atlas.cpp

// The options the authoring commands share, with the source tree's folders as defaults.
struct ToolOptions {
  std::string assets;   // --assets DIR: the assets folder (Resources/, Scenes/)
  std::string scripts;  // --scripts DIR: the walkthroughs
  std::string work;     // --work DIR: where runs keep their data and screenshots
  std::vector<std::string> names;  // the other arguments
};
// Reads the options; an option the command does not take, or one without its value, is an
// error message (for stderr) naming it.
bool parseToolOptions(const Args& args, const std::vector<std::string>& allowed, ToolOptions& o, std::string& error);

// The command of that name; nullptr for validate, fsm-dot and unknown names.
int (*authoringCommand(const std::string& name))(const Args&);

// The usage lines of these commands, for otlevel's help.
extern const char* const kAuthoringUsage;
