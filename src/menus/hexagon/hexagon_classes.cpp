#include "engine/object/registry.h"
#include "game/flow/launch.h"
#include "menus/hexagon/gn_drag_manager.h"
#include "menus/hexagon/hexagon_item.h"
#include "menus/menus_classes.h"

// Registers the hexagon swap puzzle and gives the start-up its drag manager.
void registerHexagonClasses() {
  engine::registerClass<HexagonItem>("HexagonItem", "Behaviour");
  Launch::Steps().hexagonDragInit = [] { GnDragManager::Instance().Init(); };
}
