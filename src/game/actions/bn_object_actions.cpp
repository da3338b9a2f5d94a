/*
 * Each action does its work on entering and finishes, except a BNVector2Distance with everyFrame,
 * which stays active and stores again from onUpdate.
 */
#include "game/actions/bn_object_actions.h"

#include <cmath>

#include "core/event_manager.h"
#include "engine/fsm/delayed_destroy.h"
#include "engine/object/scene_object.h"
#include "game/common/bn_event.h"

void BNAchievement::onEnter() {
  // The achievement is recorded (first post) before the card looks it up (second post).
  OTEventManager& bus = OTEventManager::SP();
  bus.ExecuteEvent(BNEvent::Achievement, OTEventArgs{AchievementID.value()});
  bus.ExecuteEvent(MZAchievement, OTEventArgs{AchievementID.value()});
  finish();
}

void BNDestroySelf::onEnter() {
  if (engine::SceneObject* target = resolve(gameObject)) engine::destroyAfter(target, delay.value());
  finish();
}

void BNVector2Distance::onEnter() {
  store();
  if (!everyFrame) finish();
}

// Points (0, 0, 5) and (3, 4, 9) give hypot(-3, -4) = 5.
void BNVector2Distance::store() {
  const engine::Vec3 a = oneVariable.value(), b = towVariable.value();
  storeDistance.setValue(std::hypot(a.x - b.x, a.y - b.y));
}
