#pragma once
// Clips the graphics below its object to its rectangle (as seen on the screen, axis aligned);
// pointer hits outside it do not reach them either. Masks nest: the clip is the overlap.
#include "engine/object/component.h"
#include "engine/object/registry.h"

namespace engine {

class RectMask : public Component {
 public:
  static void reflect(ClassBuilder<RectMask>&) {}
};

}  // namespace engine
