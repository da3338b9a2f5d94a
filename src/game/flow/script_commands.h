#pragma once
// Script commands of the game layer, for walkthroughs:
//   expect progress LEVEL locked|unlocked|won   (the player's progress of that level)
//   expect saved LEVEL hint|answer|nothing      (what the save file holds for that level)
//   expect saved achievement ID                 (the save file holds it earned, once)
// Registered by registerGameLibrary(); the command reads the progress when it runs, so the
// director must have booted by then.
void registerGameScriptCommands();
