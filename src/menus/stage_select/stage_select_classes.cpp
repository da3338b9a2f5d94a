#include "menus/menus_classes.h"

// Registers level select: the tiles, both scene variants and the pager.
void registerStageSelectClasses() {}
