#include "sdk/sdk_registration.h"

#include "sdk/channel/channel_registration.h"
#include "ui/ui_registration.h"

void registerSdkLibrary() {
  registerUiLibrary();
  registerChannelClasses();
}
