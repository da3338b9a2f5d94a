#pragma once
// Animation clips: keyframed curves on a child path and a property, a loop flag and events.
// A clip file is JSON:
//   { "name": "DoorOpen", "length": 1.0, "loop": false,
//     "curves": [ {"path": "Lid", "property": "position", "keys": [{"time": 0, "value": [0, 0]},
//                                                               {"time": 1, "value": [0, 1.5]}]},
//                 {"path": "", "property": "active", "keys": [{"time": 0.5, "value": false}]} ],
//     "events": [ {"time": 1.0, "method": "onOTAnimateComplete", "argument": "DoorOpen"} ] }
// Properties: position ([x, y] or [x, y, z]; the anchored position on UI objects), scale ([x, y]
// or [x, y, z]), rotation (degrees about z), color ([r, g, b, a] or "#RRGGBB"), active (bool),
// sprite (a sprite resource path). Numbers interpolate linearly between keys; active and
// sprite hold the last key passed. "name" defaults to the file name, "length" to the last key or
// event time. Loaded with Resources::load<AnimationClip>(path) once registerAnimLibrary() has run.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/value.h"
#include "engine/platform/json.h"
#include "engine/platform/result.h"

namespace engine {

enum class CurveProperty { Position, Scale, Rotation, Color, Active, Sprite };

struct Keyframe {
  float time = 0;
  std::array<float, 4> value{};  // numbers (active: 0 or 1)
  std::string text;              // sprite path
};

struct AnimationCurve {
  std::string path;  // child of the animated object ("" for the object itself)
  CurveProperty property = CurveProperty::Position;
  int components = 1;  // how many numbers a key holds (2 or 3 for position and scale)
  std::vector<Keyframe> keys;

  bool stepped() const { return property == CurveProperty::Active || property == CurveProperty::Sprite; }
  // The value at `time` (before the first key: the first key; after the last: the last).
  Keyframe sample(float time) const;
};

struct AnimationEvent {
  float time = 0;
  std::string method;
  Value argument;
};

class AnimationClip {
 public:
  // Parses a clip; errors name the file, the JSON path and the reason.
  static Result<std::shared_ptr<AnimationClip>> parse(const std::string& text, const std::string& file,
                                                      const std::string& defaultName);
  // Reads and parses a clip file; its name defaults to the file's name without extension.
  static Result<std::shared_ptr<AnimationClip>> loadFile(const std::string& file);

  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<AnimationCurve>& curves() const { return curves_; }
  // Sorted by time.
  const std::vector<AnimationEvent>& events() const { return events_; }

 private:
  std::string name_, file_;
  float length_ = 0;
  bool loop_ = false;
  std::vector<AnimationCurve> curves_;
  std::vector<AnimationEvent> events_;
};

const char* curvePropertyName(CurveProperty property);

}  // namespace engine
