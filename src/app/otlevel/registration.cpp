/*
 * Makes the classes of both libraries known by calling their registration functions in turn.
 */
#include "registration.h"

#include "menus/menus_registration.h"
#include "samples/samples_registration.h"

void registerValidatedLibraries() {
  registerMenusLibrary();
  registerSamplesLibrary();
}
