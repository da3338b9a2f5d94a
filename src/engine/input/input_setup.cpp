#include "engine/input/input_setup.h"

#include "engine/input/input.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"

namespace engine {

namespace {
std::unique_ptr<InputBackend> backend;
int hookId = 0;
}  // namespace

void installInput(InputBackendKind kind, const InputOptions& options) {
  uninstallInput();
  backend = kind == InputBackendKind::Sdl ? createSdlInputBackend(options) : createScriptedInputBackend(options);
  hookId = FrameLoop::get().addHook(FramePhase::Input, "input", [] {
    if (backend) backend->poll();
    Input::beginFrame(Time::unscaledDeltaTime());
  });
}

void uninstallInput() {
  if (hookId) FrameLoop::get().removeHook(hookId);
  hookId = 0;
  backend.reset();
  Input::reset();
}

InputBackend* currentInputBackend() { return backend.get(); }

}  // namespace engine
