/*
 * Answers the driver question on Linux by looking through device file names, and with a constant
 * elsewhere.
 */
#include "engine/render/render_hardware.h"

#include <filesystem>
#include <string>

namespace engine {

bool hasGpuDriver() {
#ifdef __linux__
  // With an error code, a /dev/dri that cannot be opened gives an empty loop and false instead of
  // an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace engine
