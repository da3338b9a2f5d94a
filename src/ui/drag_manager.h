#pragma once
// Generic drag and drop: something draggable (IDrag) starts a drag by creating the visual that
// follows the finger (a DragEntryComponent) and returning a DragDataInfo with that entry and a
// payload. DragManager moves the entry every frame and, when the pointer is released (touch 0
// ends on a touch device, the left button goes up on a mouse), asks the object under it whether
// it accepts the drop (its DropComponent), then tells the entry the outcome. One drag at a time.
// Main thread only.
#include <any>
#include <memory>
#include <optional>

#include "core/singleton.h"
#include "engine/object/component.h"
#include "engine/platform/math.h"
#include "engine/object/registry.h"

namespace engine {
class Camera;
}

class DragEntryComponent;

// A started drag. Shared by the manager and whoever started it; the entry is a weak handle, so a
// drag whose visual was destroyed with its scene reads a null entry.
class DragDataInfo {
 public:
  engine::Ref<DragEntryComponent> DragEntry;
  // The payload drop targets read (std::any_cast to the type the draggable put there).
  std::any Data;
};

using DragDataInfoPtr = std::shared_ptr<DragDataInfo>;

// Implemented by the component that can be dragged away (a bag slot).
class IDrag {
 public:
  virtual ~IDrag() = default;
  // Creates the entry that follows the finger; null refuses the drag.
  virtual DragDataInfoPtr StartDrag() = 0;
};

// The visual that follows the finger. Every operation does nothing here.
class DragEntryComponent : public engine::Behaviour {
 public:
  virtual void BeginDrag(const std::any& data);
  // `mousePosition` is a screen point (pixels, origin bottom left); `camera` may be null.
  virtual void MovePosition(engine::Camera* camera, engine::Vec3 mousePosition);
  // Called once when the pointer is released: isDrop tells whether a target accepted the drag.
  virtual void OnDrop(bool isDrop, DragDataInfo& dragDataInfo);
  virtual void ForceDestroy();
};

// A drop target; the base accepts everything and does nothing with it.
class DropComponent : public engine::Behaviour {
 public:
  virtual bool DropJudge(DragDataInfo& dragDataInfo);
  virtual void OnDrop(DragDataInfo& dragDataInfo);
};

class DragManager : public OTSingleton<DragManager> {
 public:
  // Registers the per-frame loop with the scheduler (default priority 500). Start-up calls it
  // once; calling it again keeps the one registration.
  void Init();
  // Makes `dragDataInfo` the drag in progress; one in progress is replaced without being ended.
  void StartDrag(DragDataInfoPtr dragDataInfo);
  // Tells the entry of the drag in progress to go away and forgets the drag.
  void ForceDestroy();

  // The drag in progress, or null.
  const DragDataInfoPtr& CurrentDrag() const { return m_DragDataInfo; }

  // One frame of the drag; the scheduler calls it at the end of every frame.
  void _onLoop(float dlt);

  // The release that ends a drag in this frame, as the pointer id whose data holds the raycast
  // under it: the end of touch 0 on a touch device, the left button going up with a plain mouse;
  // none while held or idle. Other drags of the game end on the same release.
  static std::optional<int> ReleasedPointer();

 private:
  friend class OTSingleton<DragManager>;
  DragManager() = default;
  // Resolves the drop under the pointer `fingerId` (a finger id, or the left mouse button's
  // pointer id) and tells the entry.
  void FindDropGo(int fingerId, const DragDataInfoPtr& drag);

  DragDataInfoPtr m_DragDataInfo;
};
