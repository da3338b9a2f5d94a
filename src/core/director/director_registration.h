#pragma once
// Registers what the director offers (OTLaunchApp and the director's root behaviour), with the
// audio and UI layers it builds on. Idempotent; main thread.
void registerDirectorLibrary();
