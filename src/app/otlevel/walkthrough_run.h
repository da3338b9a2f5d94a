#pragma once
// Plays one walkthrough script through the real player, headless, in a work folder of its own:
// a fresh data folder (work/data) and the script's relative screenshot paths under work/.
// A script may say, in comment lines before its first command, what its run needs:
//   # player otgame-samples        the player program to use (default otgame)
//   # after Menus                  play Menus.script first in the same data folder (a restart)
//   # progress saves/FILE.json     start from that progress, written as the save by otsave
#include <filesystem>
#include <optional>
#include <string>

struct WalkthroughRun {
  bool passed = false;
  std::string failure;  // "LINE: command: reason" of the failing line, or what stopped the player
  long frames = 0;      // frames the script's run played
  double seconds = 0;   // wall time of the whole run
};

struct WalkthroughSetup {
  std::filesystem::path tools;    // folder holding the player programs and otsave
  std::filesystem::path scripts;  // folder of the walkthroughs (for `after` and `progress`)
  std::filesystem::path assets;   // the assets folder the player loads
};

// The folder of the running program, where its sibling tools are looked for.
std::filesystem::path programFolder();
// A sibling tool: in `tools`, or in the build tree's ../NAME/NAME; nullopt when neither exists.
std::optional<std::filesystem::path> findTool(const std::filesystem::path& tools, const std::string& name);

// Plays `script` in `work` (emptied first). Never throws; a player that cannot be found or
// started is a failed run saying so.
WalkthroughRun runWalkthrough(const WalkthroughSetup& setup, const std::filesystem::path& script,
                              const std::filesystem::path& work);
