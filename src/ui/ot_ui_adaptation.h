#pragma once
// How the framework fits the design resolution to the screen, as the UI widgets need it. The
// application object computes it at start-up and installs a source here (the UI layer builds
// before it and cannot ask it directly). Main thread.
#include <functional>

#include "engine/platform/math.h"

struct OTUIAdaptation {
  engine::Vec2 ReferenceResolution{640, 1136};
  float MatchWidthOrHeight = 0;  // 0 matches the width, 1 the height
  float UIScale = 1;             // UI units per screen pixel
};

// Replaces the source (an empty function restores the defaults above).
void OTSetUIAdaptationSource(std::function<OTUIAdaptation()> source);
// The current adaptation: the installed source's answer, or the defaults.
OTUIAdaptation OTGetUIAdaptation();
