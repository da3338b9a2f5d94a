#pragma once
// Registers the menus and the special levels: the welcome screen, level select, achievements,
// the clock, the code lock, the one-time button, the bonus level's exit and the hexagon puzzle;
// with the game they are built on. It also gives the game's start-up the steps of the hexagon
// drag manager and the achievement manager. Idempotent; main thread.
void registerMenusLibrary();
