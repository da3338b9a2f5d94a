/*
 * Opens the SDL_mixer shared library at run time and gathers its functions in a table of pointers.
 * The first call of mixerLibrary runs load, which uses bind to look up one symbol at a time; later
 * calls reuse that outcome.
 */
#include "engine/sound/mixer_library.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

// The run-time name of SDL_mixer 2 on Linux.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

// F is deduced from the table field, so the cast follows that field's signature. Only the first
// missing name is kept in why.
template <class F>
bool bind(void* library, const char* name, F& into, std::string& why) {
  into = reinterpret_cast<F>(SDL_LoadFunction(library, name));
  if (!into && why.empty()) why = std::string(kLibraryName) + " has no " + name;
  return into != nullptr;
}

struct Loaded {
  std::optional<MixerLibrary> functions;
  std::string why;
};

Loaded load() {
  Loaded out;
  // Never unloaded: its audio thread and the decoders' libraries may outlive any owner here.
  void* library = SDL_LoadObject(kLibraryName);
  if (!library) {
    out.why = std::string("cannot load ") + kLibraryName + ": " + SDL_GetError();
    return out;
  }
  MixerLibrary f{};
  // The &= runs each bind even after a failure, and the table is handed out only when all of them
  // succeeded.
  bool ok = true;
  ok &= bind(library, "Mix_Init", f.init, out.why);
  ok &= bind(library, "Mix_Quit", f.quit, out.why);
  ok &= bind(library, "Mix_OpenAudio", f.openAudio, out.why);
  ok &= bind(library, "Mix_CloseAudio", f.closeAudio, out.why);
  ok &= bind(library, "Mix_AllocateChannels", f.allocateChannels, out.why);
  ok &= bind(library, "Mix_LoadWAV", f.loadWav, out.why);
  ok &= bind(library, "Mix_FreeChunk", f.freeChunk, out.why);
  ok &= bind(library, "Mix_PlayChannel", f.playChannel, out.why);
  ok &= bind(library, "Mix_HaltChannel", f.haltChannel, out.why);
  ok &= bind(library, "Mix_Volume", f.volume, out.why);
  ok &= bind(library, "Mix_Pause", f.pause, out.why);
  ok &= bind(library, "Mix_Resume", f.resume, out.why);
  ok &= bind(library, "Mix_Playing", f.playing, out.why);
  ok &= bind(library, "Mix_Paused", f.paused, out.why);
  if (ok) out.functions = f;
  return out;
}

}  // namespace

const MixerLibrary* mixerLibrary(std::string& why) {
  // A failed load is kept as well: later calls return null with the same reason and do not try
  // again.
  static const Loaded loaded = load();
  why = loaded.why;
  return loaded.functions ? &*loaded.functions : nullptr;
}

}  // namespace engine
