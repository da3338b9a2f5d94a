#pragma once
// One reset of the whole engine for tests: every test starts from the state of a fresh process,
// whatever ran before it, so tests pass in any order and any number of times in one process.
namespace engine {

// Destroys every object first (their callbacks still find the lists and layers they leave), then
// uninstalls every layer in the reverse of the player's start-up order (Java bridge, state
// machines, sound, animation, tweens, canvas, input, 2D physics, renderer) and puts the rest of
// the engine's global state back to start-up: time, routines, the resource root and cache, the
// scene folder, pending load, fallback and subscribers, project settings, state-machine globals,
// safe area, screen, input device, platform services, one-time warnings. A test installs the
// layers it needs after the reset. A new layer or global state of the engine gets its line here.
//
// Kept, because a process does them once and they hold no test's state: registrations (classes,
// resource loaders, script commands, scene-file keys, backend tables); the font and glyph caches
// (copies of installed files); ids that only ever count up (objects, hooks, subscriptions).
void resetEngineForTests();

}  // namespace engine
