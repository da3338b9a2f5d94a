#pragma once
// Registers what the SDK layer offers: the simulated native plugin's classes on the simulated
// Java backend, the channel platforms and the components that channel tables add (and everything
// of the UI layer below it). Again is harmless; main thread.
void registerSdkLibrary();
