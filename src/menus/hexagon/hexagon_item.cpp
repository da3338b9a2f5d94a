#include "menus/hexagon/hexagon_item.h"

#include "data/mz27_cfg.h"
#include "engine/physics2d/collider2d.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_loader.h"
#include "menus/hexagon/gn_drag_manager.h"
#include "menus/hexagon/hexagon_manager.h"
#include "menus/special/level27.h"

namespace {

// The copy drawn above the board while a piece is dragged.
constexpr int kDragSortingRaise = 10;

// The record of the piece standing as child `cell` of the board; none (logged) when the board
// has no such child or it is no piece of the puzzle.
std::shared_ptr<HexagonInfo> pieceInCell(engine::SceneObject& board, int cell) {
  engine::SceneObject* piece = cell >= 0 ? board.child(static_cast<std::size_t>(cell)) : nullptr;
  if (!piece) {
    engine::log::error(HexagonManager::IndexErrorLine);
    return nullptr;
  }
  HexagonItem* item = piece->getComponent<HexagonItem>();
  if (!item || !item->hexagonInfo) {
    engine::log::info(HexagonManager::NoComponentLine);
    return nullptr;
  }
  return item->hexagonInfo;
}

}  // namespace

void HexagonItem::Reback() {
  isDarg = false;
  sceneObject()->setActive(true);
}

void HexagonItem::OnBeginDrag(engine::PointerEventData& eventData) {
  if (!hexagonInfo || !MZ27InitVoCfgMgr::SP().Has(hexagonInfo->id)) return;
  auto tmpl = HexagonManager::Instance().LoadGo(static_cast<int>(hexagonInfo->hexagonType));
  if (!tmpl) return;
  auto built = engine::ObjectLoader::instantiate(*tmpl);
  if (!built) {
    engine::log::error(built.error());
    return;
  }
  engine::SceneObject* copy = built.value();
  if (Level27* level = Level27::Instance().get())
    if (engine::Transform* parent = level->mDrogParent.get()) copy->transform()->setParent(parent, true);
  // Set right by the drag manager's first follow, in this frame's end-of-frame work.
  copy->transform()->setLocalPosition({eventData.position.x, eventData.position.y, 0});
  copy->transform()->setLocalRotationZ(0);
  if (auto* collider = copy->getComponent<engine::Collider2D>()) collider->setEnabled(false);
  if (auto* sprite = copy->getComponent<engine::SpriteRenderer>()) sprite->setSortingOrder(sprite->sortingOrder() + kDragSortingRaise);

  GnDragManager::Instance().SetDragInfo(std::make_shared<DragInfo>(copy, this));
  sceneObject()->setActive(false);
  isDarg = true;
}

void HexagonItem::OnDrag(engine::PointerEventData&) {}

void HexagonItem::OnEndDrag(engine::PointerEventData&) { isDarg = false; }

void HexagonItem::OnPointerClick(engine::PointerEventData&) {
  engine::SceneObject* owner = HexagonManager::Board();
  if (!owner || !hexagonInfo) return;
  HexagonManager& manager = HexagonManager::Instance();
  const auto cell = static_cast<std::size_t>(transform()->siblingIndex());
  // A cell with no list of partners, or an empty one, has nobody to swap with.
  if (cell >= manager.mExchangeList.size() || manager.mExchangeList[cell].empty()) {
    engine::log::error(HexagonManager::IndexErrorLine);
    return;
  }
  const std::vector<int>& partners = manager.mExchangeList[cell];
  const int partnerCell = partners[static_cast<std::size_t>(engine::platform::randomInt(0, static_cast<int>(partners.size())))];
  if (std::shared_ptr<HexagonInfo> partner = pieceInCell(*owner, partnerCell)) manager.ExchangeHexagon(partner, hexagonInfo);
}
