#pragma once
// The win panel: back to level select, the next level, or the same level again. It lives on the
// persistent UI canvas and closes itself at the end of the frame in which a button was pressed.
// Main thread.
#include <memory>

#include "engine/canvas/image.h"
#include "engine/object/registry.h"
#include "engine/scene/resource_field.h"
#include "engine/sound/audio_clip.h"
#include "ui/ot_button_scale.h"
#include "ui/ot_ui_ctrl.h"
#include "ui/ot_ui_view.h"

class GameWinPanel : public OTUIBaseView {
 public:
  engine::Ref<OTButtonScale> HomeBtn;
  engine::Ref<OTButtonScale> NextBtn;
  engine::Ref<OTButtonScale> ResetBtn;
  engine::Ref<engine::UIRect> AdsBox;
  engine::Ref<engine::Image> TagImg;
  std::shared_ptr<engine::AudioClip> audioClip;

  static void reflect(engine::ClassBuilder<GameWinPanel>& b) {
    b.field("HomeBtn", &GameWinPanel::HomeBtn)
        .field("NextBtn", &GameWinPanel::NextBtn)
        .field("ResetBtn", &GameWinPanel::ResetBtn)
        .field("AdsBox", &GameWinPanel::AdsBox)
        .field("TagImg", &GameWinPanel::TagImg)
        .field("audioClip", &GameWinPanel::audioClip);
  }
};

class GameWinPanelCtrl : public OTUICtrlTemplate<GameWinPanel> {
 public:
  using OTUICtrlTemplate::OTUICtrlTemplate;

  void onClickHome();
  void onClickNext();
  void onClickReset();

 protected:
  void created() override;
  void showed() override;
  void destoryed() override;
};
