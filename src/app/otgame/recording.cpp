/*
 * Turns the options a session was started with into script header lines and brackets the session
 * with the engine's input recorder. The header is built when recording starts and is handed over
 * together with the file name. Nothing is remembered here: whether a recording is running is asked
 * of the recorder itself.
 */
#include "recording.h"

#include <charconv>
#include <string>

#include "engine/platform/log.h"
#include "engine/pointer/input_recorder.h"

namespace otgame {

std::vector<std::string> recordingHeader(const PlayerOptions& o) {
  std::vector<std::string> lines = {"# Recorded by otgame --record; replay it with: otgame --script THIS_FILE",
                                    "# It starts from a first run unless the replay's --data-dir holds the same save."};
  auto option = [&](const std::string& name, const std::string& value) {
    lines.push_back("option " + name + (value.empty() ? "" : " " + value));
  };
  if (!o.scene.empty()) option("--scene", o.scene);
  if (!o.level.empty()) option("--level", o.level);
  // The width alone tells whether a size was given; the height goes along with it, as in "option
  // --size 640x1136".
  if (o.width > 0) option("--size", std::to_string(o.width) + "x" + std::to_string(o.height));
  if (!o.lang.empty()) option("--lang", o.lang);
  if (o.mouse) option("--mouse", "");
  if (!o.ads.empty()) option("--ads", o.ads);
  if (o.channel != "default") option("--channel", o.channel);
  // The step as the replay must read it back: the shortest text of this very float.
  char step[32];
  // to_chars writes no terminating zero, so the string is built from the range up to end. A step
  // of 0.02f comes out as "0.02", not as a rounded "0.020000".
  auto end = std::to_chars(step, step + sizeof step, o.dt).ptr;
  option("--dt", std::string(step, end));
  return lines;
}

engine::Status startRecording(const PlayerOptions& o) {
  if (o.record.empty()) return engine::Status::success();
  if (auto st = engine::InputRecorder::start({o.record, recordingHeader(o)}); !st)
    return engine::Error{"--record " + o.record + ": " + st.error()};
  engine::log::info("otgame: recording the session to " + o.record);
  return engine::Status::success();
}

void stopRecording() {
  if (!engine::InputRecorder::recording()) return;
  if (auto st = engine::InputRecorder::stop(); !st) engine::log::error("otgame: --record: " + st.error());
}

}  // namespace otgame
