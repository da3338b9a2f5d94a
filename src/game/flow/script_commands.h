#pragma once
// Script commands of the game layer, for walkthroughs:
//   expect progress LEVEL locked|unlocked|won   (the player's progress of that level)
//   expect saved LEVEL hint|answer|nothing      (what the save file holds for that level)
//   expect saved achievement ID                 (the save file holds it earned, once)
//   expect bag ITEMID N                         (N copies of the item in the bag; 0: absent)
//   expect stage N                              (the open level is at stage N)
//   unlock LEVEL                                (before boot: the levels before LEVEL won, it unlocked)
//   bag:ITEMID                                  (a pointer target: the bag slot holding the item)
// Registered by registerGameLibrary(); the command reads the progress when it runs, so the
// director must have booted by then.
void registerGameScriptCommands();
