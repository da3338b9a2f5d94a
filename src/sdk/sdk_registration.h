#pragma once
// Registers what the SDK layer offers: the channel platforms and the components that channel
// tables add; with the UI framework it builds on. Idempotent; main thread.
void registerSdkLibrary();
