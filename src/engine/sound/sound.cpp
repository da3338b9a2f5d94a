#include "engine/sound/sound.h"

#include <cstring>

#include "engine/platform/log.h"
#include "engine/sound/audio_backend.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& current() {
  static std::unique_ptr<AudioBackend> backend = createNullAudioBackend();
  return backend;
}

struct BackendEntry {
  const char* name;
  std::unique_ptr<AudioBackend> (*create)();
};
constexpr BackendEntry kBackends[] = {{"sdl", createSdlMixerBackend}, {"null", createNullAudioBackend}};

}  // namespace

AudioBackend& audioBackend() { return *current(); }

void setAudioBackend(std::unique_ptr<AudioBackend> backend) {
  current() = backend ? std::move(backend) : createNullAudioBackend();
}

std::unique_ptr<AudioBackend> createAudioBackend(const std::string& name) {
  for (const auto& entry : kBackends)
    if (name == entry.name) return entry.create();
  log::error("audio: unknown backend \"" + name + "\"");
  return nullptr;
}

void installSound(bool headless) {
  registerAudioClipLoader();
  std::unique_ptr<AudioBackend> backend = createAudioBackend(headless ? "null" : "sdl");
  if (!backend) {
    log::warning("audio: playing silently (null mixer)");
    backend = createNullAudioBackend();
  }
  log::info(std::string("audio: using the ") + backend->name() + " mixer");
  setAudioBackend(std::move(backend));
}

void shutdownSound() { setAudioBackend(nullptr); }

}  // namespace engine
