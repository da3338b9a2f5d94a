#include "engine/pointer/input_recorder.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/input/input.h"
#include "engine/object/object.h"
#include "engine/object/scene_object.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/pointer/event_system.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"

namespace engine {

namespace {

// The replay compares elapsed game time with the seconds written, within this tolerance
// (pointer_script_commands.cpp): the written value must lie clear of it on both sides.
constexpr double kMargin = 2e-6;

struct Press {
  long frame = 0;     // frame count of the frame that saw the press
  double base = 0;    // unscaled time before that frame: where the replay's command starts
  Vec2 position;
  Ref<SceneObject> hit;
  std::optional<std::string> reference;  // how the replay finds the pressed object, if it can
  bool dragged = false;
};

struct Recorder {
  RecordingSetup setup;
  std::vector<std::string> lines;
  // The frame count at which the replay runs its next command: frames before the next event
  // are counted from here.
  long cursor = 0;
  std::optional<Press> press;
  std::vector<std::string> deferred;  // events that came while the finger was down
  double previousTime = 0, timeBefore = 0;  // unscaled time of the last two frames
  bool focused = true, paused = false;
  int hook = 0;
};

std::optional<Recorder>& recorder() {
  static std::optional<Recorder> r;
  return r;
}

SceneObject* firstHit(Vec2 screen) {
  EventSystem* events = EventSystem::current();
  if (!events) return nullptr;
  PointerEventData data(events);
  data.position = screen;
  std::vector<RaycastResult> hits;
  events->raycastAll(data, hits);
  return hits.empty() ? nullptr : hits.front().gameObject.get();
}

// A script word for the reference; quoted when it holds blanks, nothing when it cannot be written.
std::optional<std::string> scriptWord(const std::string& reference) {
  if (reference.find('"') != std::string::npos) return std::nullopt;
  bool blank = reference.find_first_of(" \t#") != std::string::npos;
  return blank ? "\"" + reference + "\"" : reference;
}

// How the replay names the object that `hit` belongs to, provided the replay's press on it lands
// on the same hit; nothing otherwise (the press is written as coordinates then).
std::optional<std::string> verifiedReference(SceneObject* hit) {
  if (!hit) return std::nullopt;
  auto reference = scriptReferenceOf(*hit);
  if (!reference) return std::nullopt;
  auto object = resolveScriptObject(*reference);
  if (!object) return std::nullopt;
  auto point = screenPointOf(*object.value());
  if (!point || firstHit(*point) != hit) return std::nullopt;
  return scriptWord(*reference);
}

// The shortest text of a float that reads back as the same float.
std::string shortest(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string coordinates(Vec2 screen) {
  Vec2 reference = screenToReference(screen);
  return shortest(reference.x) + " " + shortest(reference.y);
}

// The shortest decimal in (low, high]: the replay lifts the finger on the first frame whose
// elapsed time reaches it, which is the frame that ends `high` after the start.
std::string secondsBetween(double low, double high) {
  for (int digits = 1; digits <= 9; ++digits) {
    const double scale = std::pow(10.0, digits);
    const double candidate = std::ceil((low + kMargin) * scale) / scale;
    if (candidate <= high) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.*f", digits, candidate);
      std::string text = buffer;
      while (text.back() == '0') text.pop_back();
      if (text.back() == '.') text.pop_back();
      return text;
    }
  }
  return std::to_string(high);
}

std::string scriptText(const Recorder& r) {
  std::string text;
  for (const auto& line : r.setup.header) text += line + "\n";
  for (const auto& line : r.lines) text += line + "\n";
  return text;
}

void writeFile(const Recorder& r) {
  if (Status st = writeFileAtomic(r.setup.path, scriptText(r)); !st) log::error("recording: " + st.error());
}

// Writes the frames to wait so that the replay runs its next command when the frame count is
// `frame`. A wait that would have to be negative (an event right after a command that takes
// frames) is skipped: the replay is a frame late from there.
void waitUntil(Recorder& r, long frame) {
  if (frame > r.cursor) r.lines.push_back("frames " + std::to_string(frame - r.cursor));
}

// An event applied in the frame `frame` (its frame count); the replay's command takes `frames`
// frames until it is done.
void writeEvent(Recorder& r, long frame, const std::string& command, long frames) {
  waitUntil(r, frame - 1);
  r.lines.push_back(command);
  r.cursor = std::max(r.cursor, frame - 1) + frames;
}

void endPress(Recorder& r, long frame, Vec2 position) {
  Press p = std::move(*r.press);
  r.press.reset();
  const std::string from = p.reference ? *p.reference : coordinates(p.position);
  const long held = frame - p.frame;
  // Seconds after which the replay lifts the finger on this very frame (see secondsBetween).
  const std::string seconds = secondsBetween(r.timeBefore - p.base, r.previousTime - p.base);
  waitUntil(r, p.frame - 1);
  if (!p.dragged) {
    // A tap that is lifted in the next frame needs no seconds: the replay lifts it then anyway.
    r.lines.push_back("tap " + from + (held > 1 ? " " + seconds : ""));
  } else {
    SceneObject* target = firstHit(position);
    // The replay finds the drop target before the drag: a target that is the dragged thing
    // itself (a list, a piece moving with the finger) is written as the point it ended on.
    bool related = false;
    for (SceneObject* o = target; o && p.hit; o = o->parent()) related = related || o == p.hit.get();
    for (SceneObject* o = p.hit.get(); o && target; o = o->parent()) related = related || o == target;
    auto to = related ? std::nullopt : verifiedReference(target);
    // A drag that ends on no object is a move by so much (a swipe of a list): its start is
    // written as the point pressed too, or the replay would start from the object's centre. A
    // layer's reference (a bag slot) stays: that drag is about the thing taken.
    const bool pathStart = p.reference && ((*p.reference)[0] == '@' || p.reference->rfind("\"@", 0) == 0);
    const std::string start = !to && pathStart ? coordinates(p.position) : from;
    r.lines.push_back("drag " + start + " " + (to ? *to : coordinates(position)) + " " + seconds);
  }
  r.cursor = frame;
  for (const auto& command : r.deferred) {
    r.lines.push_back(command);
    r.cursor += command == "key back" ? 2 : 1;
  }
  r.deferred.clear();
  writeFile(r);
}

// An event that is not the pointer's: written now, or after the gesture in progress.
void keyOrApplicationEvent(Recorder& r, long frame, const std::string& command, long frames) {
  if (r.press) {
    r.deferred.push_back(command);
    return;
  }
  writeEvent(r, frame, command, frames);
  writeFile(r);
}

void watchFrame() {
  auto& r = *recorder();
  const long frame = Time::frameCount();
  const Vec2 position = Input::mousePosition();
  if (Input::getMouseButtonDown(0) && !r.press) {
    SceneObject* hit = firstHit(position);
    r.press = Press{frame, r.previousTime, position, Ref<SceneObject>(hit), verifiedReference(hit), false};
  }
  if (r.press && !r.press->dragged) {
    EventSystem* events = EventSystem::current();
    const float threshold = static_cast<float>(events ? events->pixelDragThreshold() : 10);
    Vec2 moved = position - r.press->position;
    r.press->dragged = moved.x * moved.x + moved.y * moved.y >= threshold * threshold;
  }
  if (Input::getMouseButtonUp(0) && r.press) endPress(r, frame, position);

  // The back key's release waits a frame after its press in the replay.
  if (Input::backKeyDown()) keyOrApplicationEvent(r, frame, "key back", 2);
  // Pausing loses the focus and resuming regains it: one command says both.
  if (Input::applicationPaused() != r.paused)
    keyOrApplicationEvent(r, frame, Input::applicationPaused() ? "pause on" : "pause off", 1);
  else if (Input::applicationFocused() != r.focused)
    keyOrApplicationEvent(r, frame, Input::applicationFocused() ? "focus gained" : "focus lost", 1);
  r.paused = Input::applicationPaused();
  r.focused = Input::applicationFocused();

  r.timeBefore = r.previousTime;
  r.previousTime = Time::unscaledTime();
}

}  // namespace

Status InputRecorder::start(RecordingSetup setup) {
  if (recording()) FrameLoop::get().removeHook(recorder()->hook);
  recorder().reset();
  Recorder r;
  r.setup = std::move(setup);
  r.cursor = Time::frameCount();
  r.previousTime = r.timeBefore = Time::unscaledTime();
  r.focused = Input::applicationFocused();
  r.paused = Input::applicationPaused();
  if (Status st = writeFileAtomic(r.setup.path, scriptText(r)); !st) return Error{"cannot write the recording: " + st.error()};
  r.hook = FrameLoop::get().addHook(FramePhase::Input, "recorder", watchFrame);
  recorder() = std::move(r);
  return Status::success();
}

Status InputRecorder::stop() {
  if (!recording()) return Status::success();
  auto& r = *recorder();
  FrameLoop::get().removeHook(r.hook);
  // A finger still down at the end never made a gesture; the events behind it still count.
  r.press.reset();
  for (const auto& command : r.deferred) r.lines.push_back(command);
  waitUntil(r, Time::frameCount());
  Status st = writeFileAtomic(r.setup.path, scriptText(r));
  recorder().reset();
  if (!st) return Error{"cannot write the recording: " + st.error()};
  return Status::success();
}

bool InputRecorder::recording() { return recorder().has_value(); }

std::string InputRecorder::text() { return recording() ? scriptText(*recorder()) : ""; }

}  // namespace engine
