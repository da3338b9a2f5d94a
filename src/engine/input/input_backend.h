#pragma once
// Input backends turn platform events into InputEvents (see input.h). Chosen at start-up:
//   sdl       SDL's event queue (window, mouse, fingers, keys, focus, quit);
//   scripted  no platform at all: headless runs, where scripts and tests queue events.
// Both report the same device capabilities, so the game behaves the same on either.
#include <memory>
#include <string>

namespace engine {

struct InputOptions {
  // Plain mouse input (--mouse). Otherwise the left mouse button is finger 0 of a touch device,
  // so the desktop behaves as a phone with one finger.
  bool plainMouse = false;
};

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  virtual const char* name() const = 0;
  // Queues the platform's pending events; called at the start of every frame.
  virtual void poll() = 0;
};

// Reads SDL's event queue; needs SDL's video subsystem (the window backend starts it). A quit
// event or a closed window asks the frame loop to quit.
std::unique_ptr<InputBackend> createSdlInputBackend(const InputOptions& options);
// Reads nothing; events come from Input::queueEvent only.
std::unique_ptr<InputBackend> createScriptedInputBackend(const InputOptions& options);

}  // namespace engine
