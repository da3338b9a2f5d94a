/*
 * Draws a number tile's state through two helpers, one setting the number's colour and one
 * switching the selected image. The selection and the lock redraw write to the same text and
 * image, so whichever runs last decides what is seen.
 */
#include "menus/stage_select/num_stage_item.h"

#include <string>

void NumStageItem::InitData(const std::string& levelID, int levelNum, int lockType) {
  m_levelID = levelID;
  if (engine::Text* text = m_NumTxt.get()) text->setText(std::to_string(levelNum));
  m_lockType = lockType;
  UpdateSelectShow();
  // Runs after UpdateSelectShow, so a fresh tile ends in its lock colour with the selected image
  // off.
  UpdateLockShow();
}

void NumStageItem::LockType(int value) {
  if (value == m_lockType) return;
  m_lockType = value;
  UpdateLockShow();
}

void NumStageItem::SelectType(int value) {
  if (value == m_selectType) return;
  m_selectType = value;
  UpdateSelectShow();
}

// Values other than 0 and 1 leave the tile as it was.
void NumStageItem::UpdateSelectShow() {
  if (m_selectType == 1) {
    showNumber(m_SelectedColor);
    showSelectedImg(true);
  } else if (m_selectType == 0) {
    showNumber(m_NormaledColor);
    showSelectedImg(false);
  }
}

void NumStageItem::UpdateLockShow() {
  showNumber(m_lockType != 0 ? m_NormaledColor : m_DisableColor);
  showSelectedImg(false);
}

void NumStageItem::showNumber(engine::Color color) {
  if (engine::Text* text = m_NumTxt.get()) text->setColor(color);
}

void NumStageItem::showSelectedImg(bool on) {
  if (engine::Image* image = m_SelectedImg.get()) image->setEnabled(on);
}
