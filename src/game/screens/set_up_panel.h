#pragma once
// The settings panel opened from the in-game bar's menu button: the volume (saved when the
// panel hides or goes), replay, the title screen, the guide and a video for the answer. It opens
// inside the bar and closes with it. Main thread.
#include <string>

#include "core/event_manager.h"
#include "engine/canvas/slider.h"
#include "engine/object/registry.h"
#include "ui/ot_button_scale.h"
#include "ui/ot_button_toggle.h"
#include "ui/ot_ui_ctrl.h"
#include "ui/ot_ui_view.h"

class SetUpPanel : public OTUIBaseView {
 public:
  engine::Ref<engine::UIRect> Box;
  engine::Ref<OTButtonToggle> SoundToggle;
  engine::Ref<engine::Slider> SoundSlider;
  engine::Ref<OTButtonScale> ReplayBtn;
  engine::Ref<OTButtonScale> HomeBtn;
  engine::Ref<OTButtonScale> HelpBtn;
  engine::Ref<OTButtonScale> AnswerBtn;

  void Show() override;

  static void reflect(engine::ClassBuilder<SetUpPanel>& b) {
    b.field("Box", &SetUpPanel::Box)
        .field("SoundToggle", &SetUpPanel::SoundToggle)
        .field("SoundSlider", &SetUpPanel::SoundSlider)
        .field("ReplayBtn", &SetUpPanel::ReplayBtn)
        .field("HomeBtn", &SetUpPanel::HomeBtn)
        .field("HelpBtn", &SetUpPanel::HelpBtn)
        .field("AnswerBtn", &SetUpPanel::AnswerBtn);
  }
};

class SetUpPanelCtrl : public OTUICtrlTemplate<SetUpPanel> {
 public:
  static inline const char* const TitleScene = "Welcome";

  using OTUICtrlTemplate::OTUICtrlTemplate;

  bool SoundDirty() const { return m_soundDirty; }
  int Volume() const { return m_volume; }

  void onSoundValueChanged(float value);
  void onClickReplay();
  void onClickHome();
  void onClickHelp();
  void onClickTipBtn();
  void onAnswerHandle(const std::string& tag, OTEventArgs& args);
  // The reward step: unlock the hint or the answer, open the hint panel.
  void ineditor();
  // Requests a save of the progress (written once at the end of the frame).
  void updateUserData();

 protected:
  void created() override;
  void showed() override;
  void hided() override;
  void destoryed() override;

 private:
  bool m_soundDirty = false;
  int m_volume = 0;
};
