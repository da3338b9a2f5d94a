#pragma once
// State actions that end a level: won or lost. Both abandon a drag in progress, show an
// interstitial, report the outcome to analytics, take touch away from the scene, open the win
// or lose panel and post GameOver (the level scene tears itself down one frame later). Only the
// win changes the progress (through LevelWin). Finish on entering.
//
// `sprite` is the picture the panel shows as its tag image; it travels to the panel's
// controller as the UIUserData argument, a std::shared_ptr<engine::Sprite>. Left out, the
// panel gets no user data and hides its tag image.
#include <memory>

#include "engine/fsm/state_action.h"
#include "engine/object/registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/resource_field.h"

class BNGameWin : public engine::FsmStateAction {
 public:
  std::shared_ptr<engine::Sprite> sprite;

  void onEnter() override;
  void reset() override { sprite = nullptr; }

  static void reflect(engine::ClassBuilder<BNGameWin>& b) { b.field("sprite", &BNGameWin::sprite); }
};

class BNGameLose : public engine::FsmStateAction {
 public:
  std::shared_ptr<engine::Sprite> sprite;

  void onEnter() override;
  void reset() override { sprite = nullptr; }

  static void reflect(engine::ClassBuilder<BNGameLose>& b) { b.field("sprite", &BNGameLose::sprite); }
};
