// otgame-samples: the player with the sample scenes' code as well, so that the framework,
// widgets and state-machine samples can be played (their walkthroughs run it); otgame itself
// carries no sample code.
#include <string>
#include <vector>

#include "player.h"
#include "registration.h"
#include "samples/samples_registration.h"

int main(int argc, char** argv) {
  otgame::registerPlayerLibraries();
  registerSamplesLibrary();
  std::vector<std::string> args(argv + 1, argv + argc);
  return otgame::runPlayer(args);
}
