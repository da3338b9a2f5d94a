#pragma once
// The hint panel: the level's hint text, and either a video for the answer or, once the answer
// is unlocked, the way to it. It opens inside the in-game bar (or the lose panel after a loss).
// Main thread.
#include <string>

#include "core/event_manager.h"
#include "engine/canvas/text.h"
#include "engine/object/registry.h"
#include "ui/ot_button_scale.h"
#include "ui/ot_ui_ctrl.h"
#include "ui/ot_ui_view.h"

class TipPanel : public OTUIBaseView {
 public:
  engine::Ref<engine::UIRect> box;
  engine::Ref<engine::SceneObject> tipBox;
  engine::Ref<engine::Text> tipTxt;
  engine::Ref<OTButtonScale> getAnswerBtn;
  engine::Ref<OTButtonScale> showAnswerBtn;

  void Show() override;
  // The close control: the lose panel (if open) gets its advertisement back.
  void CloseView() override;

  static void reflect(engine::ClassBuilder<TipPanel>& b) {
    b.field("box", &TipPanel::box)
        .field("tipBox", &TipPanel::tipBox)
        .field("tipTxt", &TipPanel::tipTxt)
        .field("getAnswerBtn", &TipPanel::getAnswerBtn)
        .field("showAnswerBtn", &TipPanel::showAnswerBtn);
  }
};

class TipPanelCtrl : public OTUICtrlTemplate<TipPanel> {
 public:
  using OTUICtrlTemplate::OTUICtrlTemplate;

  void updateTip(int answerID);
  void updateAnswer(bool isAnswer);
  void onShowAnswer();
  void onClickGetAnswer();
  void onAnswerHandle(const std::string& tag, OTEventArgs& args);
  // The reward step: unlock the answer and open it.
  void INEDITOR();

 protected:
  void created() override;
  void showed() override;
};
