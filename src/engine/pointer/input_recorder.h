#pragma once
// Records what the player does as a script (runtime/script.h) that a headless run replays frame
// for frame. It watches the input state once a frame, after the input layer has applied the
// platform's events, and writes:
//   - a tap or a drag of the first pointer, on the object it pressed (tap @Path, drag @A @B, or
//     a layer's reference such as bag:1001) when the script's way of finding that object leads
//     back to the same hit, in reference pixels otherwise (both ends of a drag that ends on no
//     object, so that a swipe keeps its length); a tap held longer than a frame and a
//     drag carry the seconds after which the replay lifts the finger on the same frame;
//   - the back key (key back), the focus (focus lost|gained) and the background (pause on|off);
//   - "frames N" for the frames between them, and at the end up to the last frame.
// The replay is frame-exact only when both runs step the same game time every frame: the player
// records with a fixed step and writes it as "option --dt". Hover moves, the wheel, other keys
// and fingers beyond the first are not written. Something that happens while the finger is down
// (the back key in the middle of a drag) is written after the gesture.
// The file is written atomically at start, after every gesture and at stop, so a session that
// ends badly still leaves its recording up to the last gesture. Main thread.
#include <string>
#include <vector>

#include "engine/platform/result.h"

namespace engine {

struct RecordingSetup {
  std::string path;
  // Lines written before the input: comments and "option ..." lines that make the replay start
  // as this session did.
  std::vector<std::string> header;
};

class InputRecorder {
 public:
  // Starts recording (a FramePhase::Input hook, to be added after the input layer's) and writes
  // the header; an unwritable path is an error naming it. Starting again restarts.
  static Status start(RecordingSetup setup);
  // Writes the frames since the last event and the file; removes the hook. Nothing when not
  // recording.
  static Status stop();
  static bool recording();
  // The script as recorded so far.
  static std::string text();
};

}  // namespace engine
