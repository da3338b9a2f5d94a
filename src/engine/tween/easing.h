#pragma once
// Easing curves: progress t in [0, 1] -> eased progress (0 at 0, 1 at 1; out-back overshoots).
namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutQuart, InBack, OutBack };

float evaluateEase(Ease ease, float t);
// "linear", "outBack", "out-back", "OutBack" ... -> the curve; false when unknown.
bool parseEase(const char* name, Ease& out);

}  // namespace engine
