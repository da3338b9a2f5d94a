/*
 * Registers the player's libraries through the menus library's one registration call.
 */
#include "registration.h"

#include "menus/menus_registration.h"

namespace otgame {

void registerPlayerLibraries() { registerMenusLibrary(); }

}  // namespace otgame
