#pragma once
// Start-up of the sound layer.
namespace engine {

// Registers the clip loader and picks the mixer: the null backend when `headless`, else
// SDL_mixer, falling back to the null backend (with a warning) when no device opens.
// Call once at start-up, after SDL_Init; calling again replaces the backend.
void installSound(bool headless);
// Closes the mixer (the null backend stays current). Call before SDL_Quit.
void shutdownSound();

}  // namespace engine
