#include <iostream>

#include "authoring_commands.h"

int answersCommand(const Args&) {
  std::cerr << "otlevel: not built yet\n";
  return 1;
}
