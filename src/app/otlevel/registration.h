#pragma once
// What otlevel registers to validate scenes: every class, action and loader the shipped scenes
// may name, those of the sample scenes included (validate checks every scene of the tree).
void registerValidatedLibraries();
