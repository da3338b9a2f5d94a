#include "layers.h"

namespace otgame {

engine::Status installLayers(const PlayerOptions& /*options*/) { return engine::Status::success(); }

void shutdownLayers(const PlayerOptions& /*options*/) {}

}  // namespace otgame
