#include "engine/object/registry.h"
#include "menus/menus_classes.h"
#include "menus/special/level27.h"
#include "menus/special/level29.h"
#include "menus/special/level31.h"
#include "menus/special/lv11_time.h"
#include "menus/special/lv14_mima.h"

// Registers the clock, the code lock, level 27's board owner, level 29's one-time button and the bonus level's exit.
void registerSpecialLevelClasses() {
  engine::registerClass<LV11Time>("LV11Time", "Behaviour");
  engine::registerClass<LV14mima>("LV14mima", "Behaviour");
  engine::registerClass<Level27>("Level27", "Behaviour");
  engine::registerClass<Level29>("Level29", "Behaviour");
  engine::registerClass<Level31>("Level31", "Behaviour");
}
