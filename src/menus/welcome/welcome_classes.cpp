#include "menus/menus_classes.h"

// Registers the welcome screen, the opening and the small scene-loading components.
void registerWelcomeClasses() {}
