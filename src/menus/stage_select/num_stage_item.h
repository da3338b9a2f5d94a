#pragma once
// A plain number tile, built by StageScene from an object template: the level number in the
// colour of its state (unlocked, selected, locked) and an image shown while selected. The
// colours are set on the template. Main thread.
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "menus/stage_select/stage_item.h"

class NumStageItem : public StageItem {
 public:
  engine::Ref<engine::Text> m_NumTxt;
  engine::Ref<engine::Image> m_SelectedImg;
  engine::Color m_NormaledColor = engine::Color::white();
  engine::Color m_SelectedColor = engine::Color::white();
  engine::Color m_DisableColor = engine::Color::white();

  using StageItem::InitData;
  void InitData(const std::string& levelID, int levelNum, int lockType) override;
  using StageItem::LockType;
  void LockType(int value) override;
  using StageItem::SelectType;
  void SelectType(int value) override;

  static void reflect(engine::ClassBuilder<NumStageItem>& b) {
    b.field("m_NumTxt", &NumStageItem::m_NumTxt)
        .field("m_SelectedImg", &NumStageItem::m_SelectedImg)
        .field("m_NormaledColor", &NumStageItem::m_NormaledColor)
        .field("m_SelectedColor", &NumStageItem::m_SelectedColor)
        .field("m_DisableColor", &NumStageItem::m_DisableColor);
  }

 private:
  void UpdateSelectShow();
  void UpdateLockShow();
  void showNumber(engine::Color color);
  void showSelectedImg(bool on);
};
