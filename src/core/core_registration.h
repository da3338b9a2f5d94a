#pragma once
// Registers what the framework's core offers (the Loom component), with the engine layers the
// core builds on (pointer events and everything below). Idempotent; main thread.
void registerCoreLibrary();
