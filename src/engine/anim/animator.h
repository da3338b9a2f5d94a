#pragma once
// Plays animation clips on its object and the object's children. It holds named states (a clip
// each) and plays one at a time on layer 0. While enabled it advances with game time in the
// Animation phase, sets the animated properties, and calls the clip's events: the method of
// that name (with its argument) on every component of the animator's object that has it.
// Disabling keeps the pose. Main thread.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/platform/result.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;          // "" when nothing plays
  bool loop = false;
  float length = 0;          // seconds
  float normalizedTime = 0;  // time / length; past 1 counts loops (a finished one-shot stays at 1)
  bool isName(const std::string& n) const { return name == n; }
};

class Animator : public Component {
 public:
  static void reflect(ClassBuilder<Animator>& b);

  // States by name; the default state starts when the animator is first enabled.
  void addState(const std::string& name, std::shared_ptr<AnimationClip> clip);
  bool hasState(const std::string& name) const { return states_.count(name) > 0; }
  const std::string& defaultState() const { return defaultState_; }
  void setDefaultState(std::string name) { defaultState_ = std::move(name); }

  // Plays a state from a normalised time (0 = start, 1 = end); only layer 0 exists. An unknown
  // state or layer is logged and changes nothing. The pose is set on the next update.
  void play(const std::string& state, int layer = 0, float normalizedTime = 0);
  void playState(const std::string& state) { play(state); }
  // Advances by `deltaTime` seconds (0: just sets the pose of the current time), firing the
  // events passed. Works whether enabled or not; the Animation phase calls it while enabled.
  void update(float deltaTime);

  AnimatorStateInfo currentStateInfo(int layer = 0) const;
  // The clip of the current state ("" when none).
  std::string currentClipName() const;
  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }

  // Advances every enabled animator (the Animation phase hook).
  static void updateAll(float deltaTime);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void applyPose(float time);
  void fireEvents(float from, float to, bool includeFrom);
  std::map<std::string, std::shared_ptr<AnimationClip>> states_;
  std::string defaultState_;
  std::string current_;
  std::shared_ptr<AnimationClip> clip_;
  float time_ = 0;              // seconds into the state, loops included
  bool fresh_ = false;          // no advance since play(): events at the start time still fire
  unsigned playSerial_ = 0;     // changes with every play(), so events can tell a replay
  float speed_ = 1;
};

// Advances animators in FramePhase::Animation; once at start-up (again is harmless).
Status installAnimation();
// Stops advancing animators; nothing when not installed.
void uninstallAnimation();

}  // namespace engine
