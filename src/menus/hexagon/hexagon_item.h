#pragma once
// The component on each piece of the hexagon puzzle. A tap swaps the piece with a partner picked
// at random from the tap partners of its cell; a drag hides the piece, lets a copy follow the
// finger (GnDragManager) and swaps with the neighbour it is dropped on. Main thread.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/pointer/handlers.h"
#include "menus/hexagon/hexagon_info.h"

class HexagonItem : public engine::Behaviour,
                    public engine::BeginDragHandler,
                    public engine::DragHandler,
                    public engine::EndDragHandler,
                    public engine::PointerClickHandler {
 public:
  // The piece's record; none on a copy being dragged or on a piece the board did not list.
  std::shared_ptr<HexagonInfo> hexagonInfo;
  // The piece is being dragged (and hidden).
  bool isDarg = false;

  // Ends a drag of this piece: shows it again.
  void Reback();

  void onBeginDrag(engine::PointerEventData& eventData) override { OnBeginDrag(eventData); }
  void onDrag(engine::PointerEventData& eventData) override { OnDrag(eventData); }
  void onEndDrag(engine::PointerEventData& eventData) override { OnEndDrag(eventData); }
  void onPointerClick(engine::PointerEventData& eventData) override { OnPointerClick(eventData); }

  void OnBeginDrag(engine::PointerEventData& eventData);
  void OnDrag(engine::PointerEventData& eventData);
  void OnEndDrag(engine::PointerEventData& eventData);
  void OnPointerClick(engine::PointerEventData& eventData);

  static void reflect(engine::ClassBuilder<HexagonItem>& b) { b.field("isDarg", &HexagonItem::isDarg); }
};
