/*
 * Enters the pointer layer's classes in the class registry, each with the name of its base, and
 * then adds the script commands. The render library goes first, and a base registered here comes
 * before the classes that name it; keep that order when adding a class.
 */
#include "engine/pointer/pointer_registration.h"

#include "engine/object/registry.h"
#include "engine/pointer/default_input_module.h"
#include "engine/pointer/event_system.h"
#include "engine/pointer/input_module.h"
#include "engine/pointer/physics2d_raycaster.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/pointer/raycaster.h"
#include "engine/render/render_registration.h"

namespace engine {

void registerPointerLibrary() {
  registerRenderLibrary();
  registerClass<EventSystem>("EventSystem", "Behaviour");
  registerClass<BaseInputModule>("BaseInputModule", "Behaviour");
  registerClass<PointerInputModule>("PointerInputModule", "BaseInputModule");
  registerClass<DefaultInputModule>("DefaultInputModule", "PointerInputModule");
  registerClass<BaseRaycaster>("BaseRaycaster", "Behaviour");
  registerClass<Physics2DRaycaster>("Physics2DRaycaster", "BaseRaycaster");
  registerPointerScriptCommands();
}

}  // namespace engine
