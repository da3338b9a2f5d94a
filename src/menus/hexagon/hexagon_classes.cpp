#include "menus/menus_classes.h"

// Registers the hexagon swap puzzle and its drag manager.
void registerHexagonClasses() {}
