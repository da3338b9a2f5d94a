#pragma once
// The drag image of a bag item: it shows the item's icon at its native size, follows the pointer
// inside the in-game bar (UIDragEntry) and, when the finger lifts, tells the bag whether the
// dragged copy is consumed (BagItemDrop with the payload's IsDelete) before it removes itself.
// A copy the bag keeps flies back onto its slot first, and a drop nothing took also plays the
// refusal sound. An abandoned drag removes the image without telling the bag. Main thread.
#include <memory>

#include "engine/sound/audio_clip.h"
#include "ui/drag_components.h"

namespace engine {
class Tween;
}  // namespace engine

class BNItemDragEntry : public UIDragEntry {
 public:
  // Played when the finger lifts where nothing takes the item.
  std::shared_ptr<engine::AudioClip> refuseAudio;
  // Seconds a kept copy takes to fly back onto its slot (0: it is back at once).
  float returnDuration = 0.25f;

  // `data` is the dragged item's BagItemVo.
  void BeginDrag(const std::any& data) override;
  // Posts BagItemDrop with IsDelete of the payload (whether a target accepted is not consulted:
  // an accepting target that does not consume leaves IsDelete false) and destroys the image; a
  // kept copy does so when it has flown back onto its slot.
  void OnDrop(bool isDrop, DragDataInfo& dragDataInfo) override;
  void ForceDestroy() override;

  static void reflect(engine::ClassBuilder<BNItemDragEntry>& b) {
    b.field("refuseAudio", &BNItemDragEntry::refuseAudio).field("returnDuration", &BNItemDragEntry::returnDuration);
  }

 protected:
  void onDestroy() override;

 private:
  void flyBack(engine::Transform& slot);
  // Gives the kept copy back to the bag and removes the image, once.
  void land();

  std::shared_ptr<engine::Tween> m_FlyBack;
  bool m_Landed = false;
};
