#include "menus/menus_classes.h"

// Registers the clock, the code lock, level 27's board owner, level 29's one-time button and the bonus level's exit.
void registerSpecialLevelClasses() {}
