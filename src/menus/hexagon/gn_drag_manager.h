#pragma once
// The drag of a hexagon piece: while the primary pointer is held the copy follows it, and when
// it lets go (touch 0 ending on a touch device, the left button's release with a plain mouse)
// the piece under the pointer is swapped with the dragged one if they are neighbours, and the
// dragged piece shows again. One drag at a time. Main thread.
#include <memory>

#include "core/singleton.h"
#include "engine/object/scene_object.h"
#include "engine/platform/math.h"
#include "menus/hexagon/hexagon_item.h"

namespace engine {
class Camera;
}

// A drag in progress: the copy that follows the pointer and the (hidden) piece dragged. Weak
// handles: a drag whose scene went away ends without touching anything.
class DragInfo {
 public:
  DragInfo(engine::SceneObject* copy, HexagonItem* item) : go(copy), hexagonItem(item) {}

  engine::Ref<engine::SceneObject> go;
  engine::Ref<HexagonItem> hexagonItem;
  engine::Vec3 m_Pos;

  // Puts the copy under a screen point (pixels, origin bottom left), at depth 0.
  void MovePosition(engine::Camera* camera, engine::Vec3 mousePosition);
  // Ends the drag: the piece shows again, the copy goes and the manager forgets the drag.
  void OnDrop();
};

class GnDragManager : public Singleton<GnDragManager> {
 public:
  // Pieces closer than this (board-local units) may be swapped by a drop.
  static constexpr float ExchangeDistance = 0.5f;

  std::shared_ptr<DragInfo> mDragInfo;

  // Registers the per-frame loop with the scheduler (not paused); start-up calls it once.
  void Init();
  void SetDragInfo(std::shared_ptr<DragInfo> dragInfo) { mDragInfo = std::move(dragInfo); }
  void ClearDargInfo() { mDragInfo = nullptr; }
  // One frame of the drag (the scheduler calls it at the end of every frame).
  void _onLoop(float dlt);
  // The drop under the pointer `fingerId`; always ends the drag.
  void JudgeCollider(int fingerId);
  // True when the two objects' local positions are closer than ExchangeDistance.
  static bool IsCanExchange(const engine::SceneObject* go1, const engine::SceneObject* go2);

 private:
  friend class Singleton<GnDragManager>;
  GnDragManager() = default;
};
