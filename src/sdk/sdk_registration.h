#pragma once
// Registers what the SDK layer offers: the simulated native plugin's classes on the simulated
// Java backend (and everything of the UI layer below it). Again is harmless.
void registerSdkLibrary();
