#pragma once
// The in-game bar: hint and menu buttons, the level number, and the stage buttons in their box.
// Its root is the drag layer of the level and adopts the in-level panels, which close with it.
// Main thread; the controller lives for the whole run, the view for one level.
#include <memory>
#include <string>

#include "core/event_manager.h"
#include "engine/canvas/text.h"
#include "engine/object/registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/resource_field.h"
#include "ui/ot_button_scale.h"
#include "ui/ot_ui_ctrl.h"
#include "ui/ot_ui_view.h"

class GameUI : public OTUIBaseView {
 public:
  engine::Ref<OTButtonScale> TipBtn;
  engine::Ref<OTButtonScale> MenuBtn;
  engine::Ref<engine::SceneObject> StageBtnBox;
  engine::Ref<OTButtonScale> PreStageBtn;
  engine::Ref<OTButtonScale> NextStageBtn;
  engine::Ref<engine::Text> LevelTxt;
  std::shared_ptr<engine::Sprite> TipLight;

  static void reflect(engine::ClassBuilder<GameUI>& b) {
    b.field("TipBtn", &GameUI::TipBtn)
        .field("MenuBtn", &GameUI::MenuBtn)
        .field("StageBtnBox", &GameUI::StageBtnBox)
        .field("PreStageBtn", &GameUI::PreStageBtn)
        .field("NextStageBtn", &GameUI::NextStageBtn)
        .field("LevelTxt", &GameUI::LevelTxt)
        .field("TipLight", &GameUI::TipLight);
  }
};

class GameUICtrl : public OTUICtrlTemplate<GameUI> {
 public:
  using OTUICtrlTemplate::OTUICtrlTemplate;

  int VisbleTag() const { return m_VisbleTag; }

  void onClickPreStage();
  void onClickNextStage();
  void onClickTipBtn();
  void onClickMenuBtn();
  void onAnswerHandle(const std::string& tag, OTEventArgs& args);
  // The reward step: unlock the hint or the answer, open the hint panel.
  void ineditor();

  void onUpdateStageBtn(const std::string& tag, OTEventArgs& args);
  void onUpdateTipBtn(const std::string& tag, OTEventArgs& args);
  // (visible, reasonMask): the box shows exactly when no reason to hide it is left.
  void onVisbleStageBtnBox(bool visible, int mask);
  void onAddChild(const std::string& tag, OTEventArgs& args);
  void onGameTouchBan(const std::string& tag, OTEventArgs& args);

 protected:
  void created() override;
  void destoryed() override;

 private:
  int m_VisbleTag = 0;
};
