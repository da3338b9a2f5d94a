/*
 * Finds the button by name on start, then sets its visibility from the saved flag before raising
 * that flag, so a first visit still reads false and hides it.
 */
#include "menus/special/level29.h"

#include "data/user_data_manager.h"
#include "engine/platform/log.h"

void Level29::start() {
  mTGBtn = sceneObject()->find(ButtonName);
  if (!mTGBtn) engine::log::warning("Level29 on " + sceneObject()->path() + ": no child \"" + ButtonName + "\"");
  Judge();
}

void Level29::Judge() {
  BNUserDataManager& progress = BNUserDataManager::SP();
  if (engine::SceneObject* button = mTGBtn.get()) button->setActive(progress.IsFirstLevel29());
  // Setting the flag requests a save.
  if (!progress.IsFirstLevel29()) progress.IsFirstLevel29(true);
}
