/*
 * Registers the libraries, then passes the arguments after the program name to runPlayer.
 */
#include <string>
#include <vector>

#include "player.h"
#include "registration.h"

int main(int argc, char** argv) {
  otgame::registerPlayerLibraries();
  std::vector<std::string> args(argv + 1, argv + argc);
  return otgame::runPlayer(args);
}
