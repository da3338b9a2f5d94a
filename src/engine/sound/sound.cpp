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

using CreateBackend = Result<std::unique_ptr<AudioBackend>> (*)();

const BackendTable<CreateBackend>& backends() {
  static const BackendTable<CreateBackend> table("audio", {
      {"sdl", createSdlMixerBackend},
      {"null", [] { return Result<std::unique_ptr<AudioBackend>>(createNullAudioBackend()); }},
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
  // A machine without sound still plays: silently, with the same timing, saying once why.
  auto opened = create.value()();
  if (opened) {
    log::info(std::string("audio: using the ") + opened.value()->name() + " mixer");
    setAudioBackend(std::move(opened).value());
  } else {
    log::warning("audio: sound is off (the null mixer plays silently): " + opened.error());
    setAudioBackend(createNullAudioBackend());
  }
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
