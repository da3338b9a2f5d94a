#include "menus/menus_classes.h"

#include "engine/object/registry.h"
#include "menus/welcome/scene_links.h"
#include "menus/welcome/welcome.h"

// Registers the welcome screen, the opening and the small scene-loading components.
void registerWelcomeClasses() {
  using engine::registerClass;
  registerClass<Welcome>("Welcome", "Behaviour");
  registerClass<StartAnim>("StartAnim", "Behaviour");
  registerClass<Zed>("Zed", "Behaviour");
  registerClass<HideObjectScript>("HideObjectScript", "Behaviour");
}
