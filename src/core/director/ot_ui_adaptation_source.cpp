// Hands the UI layer (which builds before the director) the screen adaptation the director
// computed at boot; before the boot the UI layer keeps its defaults.
#include "core/director/ot_director.h"
#include "ui/ot_ui_adaptation.h"

namespace {
[[maybe_unused]] const bool installed = (OTSetUIAdaptationSource([] {
                                           OTUIAdaptation a;
                                           if (const OTDirector* d = OTDirector::SP()) {
                                             a.ReferenceResolution = d->EngineConfig().ReferenceResolution();
                                             a.MatchWidthOrHeight = d->MatchWidthOrHeight();
                                             a.UIScale = d->UIScale();
                                           }
                                           return a;
                                         }),
                                         true);
}  // namespace
