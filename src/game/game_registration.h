#pragma once
// Registers what the game offers: its components, panels and state actions (BN...), its launch
// class in the game's module and the script command "expect progress"; with the director and
// the state-machine layer it builds on. The sample scenes' code is not part of it.
// Idempotent; main thread.
void registerGameLibrary();
