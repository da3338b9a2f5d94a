/*
 * Runs the board of the swap puzzle. InitFunc refills the lists from the two tables, then builds
 * one piece per start record, adding to mHexagonInfoList in table order. ExchangeHexagon trades
 * the grid cells of two pieces and their places in that list, tests for success and then puts the
 * board's children in the list's order. Level27 has to be in the scene, as it supplies the parent
 * object, the grid measures and the success switch.
 */
#include "menus/hexagon/hexagon_manager.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/resources.h"
#include "menus/hexagon/hexagon_item.h"
#include "menus/special/level27.h"

engine::SceneObject* HexagonManager::Board() {
  Level27* level = Level27::Instance().get();
  return level ? level->sceneObject() : nullptr;
}

// The singleton and its lists outlive a level, so they are emptied first; otherwise a replay would
// append a second board behind the old entries.
void HexagonManager::Init() {
  mHexagonDic.clear();
  mHexagonInfoList.clear();
  m_Lists.clear();
  mHexagonSuccessList.clear();
  mExchangeList.clear();
  for (const auto& [id, vo] : MZ27InitVoCfgMgr::SP().ItemTable()) m_Lists.push_back(vo);
  for (const auto& [id, vo] : MZ27SuccessVoCfgMgr::SP().ItemTable()) mHexagonSuccessList.push_back(vo);
  for (const MZ27InitVo& vo : m_Lists) mExchangeList.push_back(vo.Exchange);
}

void HexagonManager::InitFunc() {
  Init();
  for (const MZ27InitVo& vo : m_Lists) {
    auto tmpl = LoadGo(vo.type);
    if (!tmpl) {
      engine::log::error(WrongTemplateLine + std::to_string(vo.type) + "   " + mGoPath + HexagonTypeName(vo.type));
      // Going on to the next record would put every later piece one index below its cell.
      return;
    }
    if (!CreatHexagonItem(tmpl, vo)) return;
  }
}

std::shared_ptr<engine::ObjectTemplate> HexagonManager::LoadGo(int type) {
  auto it = mHexagonDic.find(static_cast<HexagonType>(type));
  if (it != mHexagonDic.end()) return it->second;
  return engine::Resources::load<engine::ObjectTemplate>(mGoPath + HexagonTypeName(type));
}

bool HexagonManager::CreatHexagonItem(const std::shared_ptr<engine::ObjectTemplate>& tmpl, const MZ27InitVo& vo) {
  engine::SceneObject* owner = Board();
  if (!owner) return false;
  auto built = engine::ObjectLoader::instantiate(*tmpl, owner);
  if (!built) {
    engine::log::error(built.error());
    return false;
  }
  // The record is still used after the message: a missing number counts as 0 and a third is
  // ignored.
  if (vo.XYIndex.size() != 2)
    engine::log::error("Configs/MZ27InitCfg: record " + std::to_string(vo.ID) + ": XYIndex needs a column and a row");
  auto info = std::make_shared<HexagonInfo>();
  info->id = vo.ID;
  info->hexagonType = static_cast<HexagonType>(vo.type);
  info->go = built.value();
  info->mSelfPos = vo.XYIndex;
  // Needs go and mSelfPos set above: without the object it places nothing, and the cell is read
  // from mSelfPos.
  info->UpdatePos();
  HexagonItem* item = built.value()->getComponent<HexagonItem>();
  if (!item) {
    engine::log::info(NoComponentLine);
    return true;
  }
  item->hexagonInfo = info;
  mHexagonInfoList.push_back(std::move(info));
  return true;
}

engine::Vec2 HexagonManager::GetPosByIndex(int xIndex, int yIndex) const {
  Level27* level = Level27::Instance().get();
  if (!level) return {};
  // With zeroPos.x -2 and offsetX 1.5, column 2 lies at x = -2 + 3 = 1.
  return {level->zeroPos.x + level->offsetX * static_cast<float>(xIndex),
          level->zeroPos.y + level->offsetY * static_cast<float>(yIndex)};
}

void HexagonManager::ExchangeHexagon(const std::shared_ptr<HexagonInfo>& info1, const std::shared_ptr<HexagonInfo>& info2) {
  if (!info1 || !info2) return;
  std::swap(info1->mSelfPos, info2->mSelfPos);
  info1->UpdatePos();
  info2->UpdatePos();
  auto cell1 = std::find(mHexagonInfoList.begin(), mHexagonInfoList.end(), info1);
  auto cell2 = std::find(mHexagonInfoList.begin(), mHexagonInfoList.end(), info2);
  // The list changes only when both pieces are in it; their grid cells have been traded by then
  // either way.
  if (cell1 != mHexagonInfoList.end() && cell2 != mHexagonInfoList.end()) std::iter_swap(cell1, cell2);
  // The test reads the list, not the child order, so it can run before the children are
  // renumbered.
  IsOver();
  // Child i is the piece of cell i again, so that taps find their cell by child number.
  for (std::size_t i = 0; i < mHexagonInfoList.size(); ++i)
    if (engine::SceneObject* piece = mHexagonInfoList[i]->go.get()) piece->transform()->setSiblingIndex(static_cast<int>(i));
}

void HexagonManager::IsOver() {
  for (std::size_t i = 0; i < mHexagonSuccessList.size(); ++i) {
    // A board left short by a piece that did not load is not solved.
    if (i >= mHexagonInfoList.size()) return;
    if (static_cast<int>(mHexagonInfoList[i]->hexagonType) != mHexagonSuccessList[i].type) return;
  }
  if (Level27* level = Level27::Instance().get()) level->SetSuccess();
}
