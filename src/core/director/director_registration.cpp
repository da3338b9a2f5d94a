/*
 * Registers the audio, UI and SDK layers before the director's own two classes; OTLaunchApp gets
 * an empty base name, OTDirectorGo is a Behaviour.
 */
#include "core/director/director_registration.h"

#include "audio/audio_registration.h"
#include "core/director/ot_director.h"
#include "core/director/ot_launch_app.h"
#include "engine/object/registry.h"
#include "sdk/sdk_registration.h"
#include "ui/ui_registration.h"

void registerDirectorLibrary() {
  registerAudioLibrary();
  registerUiLibrary();
  registerSdkLibrary();
  engine::registerClass<OTLaunchApp>("OTLaunchApp", "");
  engine::registerClass<OTDirectorGo>("OTDirectorGo", "Behaviour");
}
