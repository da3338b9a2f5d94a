#pragma once
// Registers what the director offers (OTLaunchApp and the director's root behaviour), with the
// audio, UI and SDK layers it builds on. Idempotent; main thread.
void registerDirectorLibrary();
