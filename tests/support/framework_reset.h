#pragma once
// One reset of everything global for the tests of the framework and the game, so that each test
// starts from the state of a fresh process whatever ran before it.

// The player's layers above the engine first (widgets, debug ads, the director, native dialogs),
// the UI controllers and the audio manager, so that objects go while the bus and the managers
// their callbacks reach are still there; then the engine
// (engine::resetEngineForTests); then the framework and the game: the Loom queue, the event bus
// and the scheduler, every manager and configuration table built anew, the ads and analytics
// facades without adapters and with their default ids, the plugin bridge without a system or
// listener, the launch key, the input module's platform family and the UI adaptation source. A test installs the layers it needs after it.
// A new manager, table, layer or static of the framework or the game gets its line here.
//
// Kept, as the engine keeps its registrations: the launch classes of each module and UIConfig's
// table of UI ids, a constant table that UIConfig::Init rebuilds. Weak handles to singleton
// components (the dialog manager, the state-machine controller, the drag layer) read null once
// their objects are gone.
void resetFrameworkForTests();
