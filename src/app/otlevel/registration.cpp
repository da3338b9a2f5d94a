#include "registration.h"

#include "game/game_registration.h"
#include "samples/samples_registration.h"

void registerValidatedLibraries() {
  registerGameLibrary();
  registerSamplesLibrary();
}
