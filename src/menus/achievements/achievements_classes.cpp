#include "menus/menus_classes.h"

// Registers the achievement manager, the cards, the achievement scenes and the bonus button.
void registerAchievementClasses() {}
