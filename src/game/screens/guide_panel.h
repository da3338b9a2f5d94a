#pragma once
// The guide: how to play, opened on the first level of a save and from the settings panel. Its
// pages and close control belong to its template; it has no behaviour of its own. Main thread.
#include "engine/object/registry.h"
#include "ui/ot_ui_ctrl.h"
#include "ui/ot_ui_view.h"

class GuidePanel : public OTUIBaseView {
 public:
  static void reflect(engine::ClassBuilder<GuidePanel>&) {}
};

class GuidePanelCtrl : public OTUICtrlTemplate<GuidePanel> {
 public:
  using OTUICtrlTemplate::OTUICtrlTemplate;
};
