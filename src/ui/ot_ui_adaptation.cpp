/*
 * Holds one replaceable callback that answers each adaptation query, with default values used
 * while it is empty.
 */
#include "ui/ot_ui_adaptation.h"

namespace {
std::function<OTUIAdaptation()>& source() {
  // Built on first use, so it exists even for a caller that runs during static initialisation.
  static std::function<OTUIAdaptation()> s;
  return s;
}
}  // namespace

void OTSetUIAdaptationSource(std::function<OTUIAdaptation()> s) { source() = std::move(s); }

OTUIAdaptation OTGetUIAdaptation() { return source() ? source()() : OTUIAdaptation{}; }
