#pragma once
// The lose panel: back to level select, the level again, or a hint (a video). After a loss the
// in-game bar is gone, so the lose panel adopts the hint and answer panels. Main thread.
#include <memory>
#include <string>

#include "core/event_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/object/registry.h"
#include "engine/scene/resource_field.h"
#include "engine/sound/audio_clip.h"
#include "ui/ot_button_scale.h"
#include "ui/ot_ui_ctrl.h"
#include "ui/ot_ui_view.h"

class GameLosePanel : public OTUIBaseView {
 public:
  engine::Ref<OTButtonScale> HomeBtn;
  engine::Ref<OTButtonScale> ResetBtn;
  engine::Ref<engine::Button> TipBtn;
  engine::Ref<engine::UIRect> AdsBox;
  engine::Ref<engine::Image> TagImg;
  std::shared_ptr<engine::AudioClip> audioClip;

  static void reflect(engine::ClassBuilder<GameLosePanel>& b) {
    b.field("HomeBtn", &GameLosePanel::HomeBtn)
        .field("ResetBtn", &GameLosePanel::ResetBtn)
        .field("TipBtn", &GameLosePanel::TipBtn)
        .field("AdsBox", &GameLosePanel::AdsBox)
        .field("TagImg", &GameLosePanel::TagImg)
        .field("audioClip", &GameLosePanel::audioClip);
  }
};

class GameLosePanelCtrl : public OTUICtrlTemplate<GameLosePanel> {
 public:
  using OTUICtrlTemplate::OTUICtrlTemplate;

  void onClickHome();
  void onClickReset();
  void onClickTipBtn();
  void onAnswerHandle(const std::string& tag, OTEventArgs& args);
  // The reward step: unlock the hint or the answer, open the hint panel.
  void ineditor();
  void onShowRectADS(const std::string& tag, OTEventArgs& args);
  void onAddChild(const std::string& tag, OTEventArgs& args);

 protected:
  void created() override;
  void showed() override;
  void destoryed() override;
};
