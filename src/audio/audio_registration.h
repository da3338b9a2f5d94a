#pragma once
// Registers the audio layer's components (BNAudioCtrl, OTAudioSource), with the core and the
// engine's sound layer they build on. Idempotent; main thread.
void registerAudioLibrary();
