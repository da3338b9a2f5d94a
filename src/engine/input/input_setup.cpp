/*
 * Holds one input backend and one frame-loop hook as a pair that is set up and torn down together.
 * Each Input phase polls first and advances the state second, so what the poll queues is applied
 * in that same frame.
 */
#include "engine/input/input_setup.h"

#include "engine/input/input.h"
#include "engine/platform/backend_table.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"

namespace engine {

namespace {

std::unique_ptr<InputBackend> backend;
int hookId = 0;

using CreateBackend = std::unique_ptr<InputBackend> (*)(const InputOptions&);

const BackendTable<CreateBackend>& backends() {
  static const BackendTable<CreateBackend> table("input", {
      {"sdl", createSdlInputBackend},
      {"scripted", createScriptedInputBackend},
  });
  return table;
}

}  // namespace

std::vector<std::string> inputBackendNames() { return backends().names(); }

Status installInput(const std::string& name, const InputOptions& options) {
  auto create = backends().find(name);
  if (!create) return Error{create.error()};
  // Comes after the lookup, so a failed name changes nothing, and before the factory call, so two
  // backends never exist at once.
  uninstallInput();
  backend = create.value()(options);
  hookId = FrameLoop::get().addHook(FramePhase::Input, "input", [] {
    if (backend) backend->poll();
    Input::beginFrame(Time::unscaledDeltaTime());
  });
  return Status::success();
}

void uninstallInput() {
  // An id of 0 means no hook.
  if (hookId) FrameLoop::get().removeHook(hookId);
  hookId = 0;
  backend.reset();
  Input::reset();
}

InputBackend* currentInputBackend() { return backend.get(); }

}  // namespace engine
