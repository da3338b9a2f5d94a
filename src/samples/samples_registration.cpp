/*
 * Enters the sample scenes' classes in the engine's registry by name, each with the name of its
 * base class. The director library goes first, then the launch class with its module, then the
 * panel and the components.
 */
#include "samples/samples_registration.h"

#include "core/director/director_registration.h"
#include "core/director/ot_launch_app.h"
#include "engine/object/registry.h"
#include "samples/framework_sample.h"
#include "samples/widgets_sample.h"

void registerSamplesLibrary() {
  registerDirectorLibrary();
  registerModuleClass<FrameworkSampleLaunch>("Framework", "FrameworkSampleLaunch", "OTLaunchApp");
  engine::registerClass<FrameworkSamplePanel>("FrameworkSamplePanel", "OTUIBaseView");
  engine::registerClass<FrameworkSampleDoor>("FrameworkSampleDoor", "Behaviour");
  engine::registerClass<FrameworkSampleBell>("FrameworkSampleBell", "Behaviour");
  engine::registerClass<FrameworkSampleSleepSign>("FrameworkSampleSleepSign", "Behaviour");
  engine::registerClass<OTSampleSwitch>("OTSampleSwitch", "Behaviour");
  // IDrag, the item's second C++ base, is not named here; only its Behaviour side is.
  engine::registerClass<OTSampleDragItem>("OTSampleDragItem", "Behaviour");
  engine::registerClass<OTSampleDragEntry>("OTSampleDragEntry", "UIDragEntry");
  engine::registerClass<OTSampleDropTarget>("OTSampleDropTarget", "DropComponent");
}
