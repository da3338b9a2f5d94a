#include "ui/ot_canvas_match.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "ui/ot_ui_adaptation.h"

void OTCanvasMatch::start() {
  auto* scaler = getComponent<engine::CanvasScaler>();
  if (!scaler) {
    engine::log::warning("OTCanvasMatch on '" + objectName() + "' has no CanvasScaler next to it");
    return;
  }
  OTUIAdaptation adaptation = OTGetUIAdaptation();
  // The scaler always blends width and height by the match value (0 width, 1 height).
  scaler->setUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution(adaptation.ReferenceResolution);
  scaler->setMatchWidthOrHeight(adaptation.MatchWidthOrHeight);
}
