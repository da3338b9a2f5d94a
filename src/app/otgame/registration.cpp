#include "registration.h"

#include "game/game_registration.h"

namespace otgame {

void registerPlayerLibraries() { registerGameLibrary(); }

}  // namespace otgame
