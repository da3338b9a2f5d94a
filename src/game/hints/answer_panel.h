#pragma once
// The answer panel: the level's answer as pages (a picture and a text each) with previous and
// next buttons. The page shown is kept while the view lives (one level), so reopening returns
// to it. It opens inside the in-game bar (or the lose panel after a loss). Main thread.
#include <vector>

#include "data/hint_cfg.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/object/registry.h"
#include "ui/ot_button_scale.h"
#include "ui/ot_ui_ctrl.h"
#include "ui/ot_ui_view.h"

class AnswerPanel : public OTUIBaseView {
 public:
  engine::Ref<engine::UIRect> Box;
  engine::Ref<engine::Image> TipImg;
  engine::Ref<engine::Text> TipText;
  engine::Ref<OTButtonScale> NextBtn;
  engine::Ref<OTButtonScale> PreBtn;

  void Show() override;

  static void reflect(engine::ClassBuilder<AnswerPanel>& b) {
    b.field("Box", &AnswerPanel::Box)
        .field("TipImg", &AnswerPanel::TipImg)
        .field("TipText", &AnswerPanel::TipText)
        .field("NextBtn", &AnswerPanel::NextBtn)
        .field("PreBtn", &AnswerPanel::PreBtn);
  }
};

class AnswerPanelCtrl : public OTUICtrlTemplate<AnswerPanel> {
 public:
  using OTUICtrlTemplate::OTUICtrlTemplate;

  int Page() const { return m_page; }
  int PageCount() const { return static_cast<int>(m_Lists.size()); }

  void onClickPreBtn();
  void onClickNextBtn();
  // Clamps the page and shows the buttons that lead somewhere.
  void updatePageBtn();
  // Shows the picture and text of the current page.
  void updateTip();

 protected:
  void created() override;
  void showed() override;
  void destoryed() override;

 private:
  int m_page = 0;
  std::vector<AnswerVo> m_Lists;
};
