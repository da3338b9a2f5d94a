/*
 * Maps linear progress to eased progress, and curve names to curves by folding the name to a plain
 * lower-case key.
 */
#include "engine/tween/easing.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {
// The usual overshoot of out-back: about 10 % past the end.
constexpr float kBack = 1.70158f;
}  // namespace

float evaluateEase(Ease ease, float t) {
  // Progress past either end lands on that end: 1.2 is evaluated as 1.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    // The halves meet at t = 0.5, where both give 0.5; t = 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::OutQuart: {
      float u = t - 1;
      return 1 - u * u * u * u;
    }
    // Dips below zero before rising: t = 0.5 gives about -0.088.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      // At t = 0.5, u is -0.5 and the result about 1.088, already past the end.
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
  }
  return t;
}

bool parseEase(const char* name, Ease& out) {
  // Case and dashes do not matter: "OutBack", "outBack" and "out-back" are one curve.
  std::string key;
  // The unsigned char cast matters because tolower is undefined for negative values.
  for (const char* c = name; *c; ++c)
    if (*c != '-' && *c != '_') key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
  static const std::pair<const char*, Ease> kNames[] = {
      {"linear", Ease::Linear},     {"inquad", Ease::InQuad},   {"outquad", Ease::OutQuad},
      {"inoutquad", Ease::InOutQuad}, {"incubic", Ease::InCubic}, {"outcubic", Ease::OutCubic},
      {"outquart", Ease::OutQuart}, {"inback", Ease::InBack},   {"outback", Ease::OutBack}};
  for (const auto& [n, e] : kNames)
    if (key == n) {
      out = e;
      return true;
    }
  // An unknown name leaves `out` untouched.
  return false;
}

}  // namespace engine
