#pragma once
// Registers the sample scenes' classes (the framework sample's launch class in the module
// "Framework", its panel, door and bell; the widgets sample's switch and drag and drop pieces),
// with the director they build on. Idempotent; main thread.
void registerSamplesLibrary();
