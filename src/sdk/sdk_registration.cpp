#include "sdk/sdk_registration.h"

#include "engine/java/simulated/simulated_backend.h"
#include "sdk/channel/channel_registration.h"
#include "sdk/simulated/simulated_plugin_sdk.h"
#include "sdk/simulated/simulated_script_commands.h"
#include "ui/ui_registration.h"

void registerSdkLibrary() {
  registerUiLibrary();
  engine::java::registerSimulatedClass(OTPluginSDKStandIn::ClassName, [] { return std::make_shared<OTPluginSDKStandIn>(); });
  registerSimulatedPluginScriptCommands();
  registerChannelClasses();
}
