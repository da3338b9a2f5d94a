#pragma once
// SDL_mixer, loaded when the "sdl" mixer first starts rather than linked: the library and the
// decoders it brings (dozens of shared libraries) cost every start ~8 ms before main, and
// headless runs, which play through the null mixer, never use it. Loaded once and kept for the
// life of the process. Main thread.
#include <SDL_mixer.h>

#include <string>

namespace engine {

// The SDL_mixer functions the mixer backend calls, with SDL_mixer's own signatures.
struct MixerLibrary {
  decltype(&Mix_Init) init;
  decltype(&Mix_Quit) quit;
  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_LoadWAV) loadWav;
  decltype(&Mix_FreeChunk) freeChunk;
  decltype(&Mix_PlayChannel) playChannel;
  decltype(&Mix_HaltChannel) haltChannel;
  decltype(&Mix_Volume) volume;
  decltype(&Mix_Pause) pause;
  decltype(&Mix_Resume) resume;
  decltype(&Mix_Playing) playing;
  decltype(&Mix_Paused) paused;
};

// The library's functions, or null when it cannot be loaded; `why` then says what is missing.
const MixerLibrary* mixerLibrary(std::string& why);

}  // namespace engine
