#pragma once
// State actions of general use in levels: award an achievement, destroy an object (the
// machine's own by default), and the 2D distance of two vectors. Main thread.
#include "core/event_tag.h"
#include "engine/fsm/fsm_params.h"
#include "engine/fsm/state_action.h"
#include "engine/object/registry.h"

// Posts Achievement and then "MZAchievement" with `AchievementID`, and finishes.
class BNAchievement : public engine::FsmStateAction {
 public:
  // Handled by the achievement card; a plain tag outside BNEvent.
  static inline const OTEventTag MZAchievement{"MZAchievement"};

  engine::FsmInt AchievementID{0};

  void onEnter() override;
  void reset() override { AchievementID = engine::FsmInt(0); }

  static void reflect(engine::ClassBuilder<BNAchievement>& b) {
    b.field("AchievementID", &BNAchievement::AchievementID);
  }
};

// Destroys `gameObject` now (at the end of the frame) or `delay` seconds of game time later,
// even though the action finishes at once and its state may be left meanwhile.
class BNDestroySelf : public engine::FsmStateAction {
 public:
  engine::FsmOwnerDefault gameObject;
  engine::FsmFloat delay{0.0f};

  void onEnter() override;
  void reset() override {
    gameObject = {};
    delay = engine::FsmFloat(0.0f);
  }

  static void reflect(engine::ClassBuilder<BNDestroySelf>& b) {
    b.field("gameObject", &BNDestroySelf::gameObject).field("delay", &BNDestroySelf::delay);
  }
};

// Stores in `storeDistance` the distance between the x-y parts of two vectors (z is ignored);
// with `everyFrame`, again every frame while the state is active.
class BNVector2Distance : public engine::FsmStateAction {
 public:
  engine::FsmVector3 oneVariable;
  engine::FsmVector3 towVariable;
  engine::FsmFloat storeDistance;
  bool everyFrame = false;

  void onEnter() override;
  void onUpdate() override { store(); }
  void reset() override {
    oneVariable = {};
    towVariable = {};
    storeDistance = {};
    everyFrame = false;
  }

  static void reflect(engine::ClassBuilder<BNVector2Distance>& b) {
    b.field("oneVariable", &BNVector2Distance::oneVariable)
        .field("towVariable", &BNVector2Distance::towVariable)
        .field("storeDistance", &BNVector2Distance::storeDistance)
        .field("everyFrame", &BNVector2Distance::everyFrame);
  }

 private:
  void store();
};
