#pragma once
// Registers what the UI framework offers: its components (views, canvases, widgets, drag and
// drop, effects, the input module and raycaster) and the simulated native dialog class; with the
// engine layers it builds on (core, canvas, animation, sound). Idempotent; main thread.
void registerUiLibrary();
