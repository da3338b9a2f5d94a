#pragma once
// Registers the AudioSource class and the loader of audio clips (".wav", then ".ogg"), with the
// scene layer they build on. Idempotent; main thread.
namespace engine {

void registerSoundLibrary();

}  // namespace engine
