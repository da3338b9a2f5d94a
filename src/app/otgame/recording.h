#pragma once
// --record FILE: the session written as a script that `otgame --script FILE` replays headless,
// frame for frame (engine/pointer/input_recorder.h says what is written).
#include "engine/platform/result.h"
#include "options.h"

namespace otgame {

// The option lines that make the replay start as this session did: the scene or level, the
// size, language, input, ads and channel given, and the fixed step the session ran with.
std::vector<std::string> recordingHeader(const PlayerOptions& options);
// Starts recording when --record was given (nothing otherwise); call just before the first frame.
engine::Status startRecording(const PlayerOptions& options);
// Writes the recording out; logs a failure. Nothing when not recording.
void stopRecording();

}  // namespace otgame
