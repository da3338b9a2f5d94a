/*
 * Holds the tiles' do-nothing InitData defaults and the tap check, which also tolerates a handler
 * that was never set.
 */
#include "menus/stage_select/stage_item.h"

void StageItem::InitData(const std::string&, int, int) {}
void StageItem::InitData(const std::string&, int, int, int) {}

void StageItem::SelectType(int value) { m_selectType = value; }

void StageItem::onPointerClick(engine::PointerEventData&) {
  if (m_lockType != 0 && OnSelectedHanld) OnSelectedHanld(*this);
}
