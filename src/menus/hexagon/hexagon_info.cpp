#include "menus/hexagon/hexagon_info.h"

#include "menus/hexagon/hexagon_manager.h"

void HexagonInfo::SelfPos(std::vector<int> pos) {
  mSelfPos = std::move(pos);
  UpdatePos();
}

void HexagonInfo::UpdatePos() {
  engine::SceneObject* piece = go.get();
  if (!piece) return;
  // A start record with fewer than two numbers was reported when the piece was made.
  const int column = mSelfPos.size() > 0 ? mSelfPos[0] : 0;
  const int row = mSelfPos.size() > 1 ? mSelfPos[1] : 0;
  const engine::Vec2 at = HexagonManager::Instance().GetPosByIndex(column, row);
  piece->transform()->setLocalPosition({at.x, at.y, 0});
}
