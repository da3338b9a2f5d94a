#include "test_classes.h"

namespace enginetest {

std::vector<std::string>& probeLog() {
  static std::vector<std::string> log;
  return log;
}

// Fields are set before awake, so awake sees them.
void Probe::awake() { probeLog().push_back(objectName() + ".awake count=" + std::to_string(count)); }
void Probe::start() { probeLog().push_back(objectName() + ".start"); }

}  // namespace enginetest
