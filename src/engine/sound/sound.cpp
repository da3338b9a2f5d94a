#include "engine/sound/sound.h"

#include "engine/input/input.h"
#include "engine/platform/backend_table.h"
#include "engine/platform/log.h"
#include "engine/sound/audio_backend.h"

namespace engine {
namespace {

int pauseListener = 0;  // the mixer's, while the sound layer is installed

std::unique_ptr<AudioBackend>& current() {
  static std::unique_ptr<AudioBackend> backend = createNullAudioBackend();
  return backend;
}

using CreateBackend = std::unique_ptr<AudioBackend> (*)();

const BackendTable<CreateBackend>& backends() {
  static const BackendTable<CreateBackend> table("audio", {
      {"sdl", createSdlMixerBackend},
      {"null", createNullAudioBackend},
  });
  return table;
}

}  // namespace

AudioBackend& audioBackend() { return *current(); }

void setAudioBackend(std::unique_ptr<AudioBackend> backend) {
  current() = backend ? std::move(backend) : createNullAudioBackend();
}

std::vector<std::string> audioBackendNames() { return backends().names(); }

Status installSound(const std::string& name) {
  auto create = backends().find(name);
  if (!create) return Error{create.error()};
  std::unique_ptr<AudioBackend> backend = create.value()();
  if (!backend) {
    log::warning("audio: playing silently (null mixer)");
    backend = createNullAudioBackend();
  }
  log::info(std::string("audio: using the ") + backend->name() + " mixer");
  setAudioBackend(std::move(backend));
  // Sound stops while the application is in the background, as a phone's does.
  if (!pauseListener)
    pauseListener = Input::addPauseListener([](bool paused) { audioBackend().setPaused(paused); });
  return Status::success();
}

void uninstallSound() {
  Input::removePauseListener(pauseListener);
  pauseListener = 0;
  setAudioBackend(nullptr);
}

}  // namespace engine
