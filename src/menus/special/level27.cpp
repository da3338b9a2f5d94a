/*
 * Builds the hexagon board on start and, once the puzzle is solved, moves the state machine found
 * on the same object to fsmName.
 */
#include "menus/special/level27.h"

#include "engine/object/scene_object.h"
#include "game/bag/hide_drag_panel.h"
#include "menus/hexagon/hexagon_manager.h"

void Level27::start() {
  mFsm = getComponent<engine::StateMachineComponent>();
  HexagonManager::Instance().InitFunc();
}

void Level27::SetSuccess() {
  if (engine::StateMachineComponent* fsm = mFsm.get()) fsm->switchState(fsmName);
}

void Level27::HideBagBG() { HideDragPanel::SetBagBackgroundActive(false); }
