#pragma once
// The owner of level 27's hexagon puzzle, on the board object: before the first frame it builds
// the board (HexagonManager) from the puzzle tables, and when the puzzle is solved it switches
// the state machine on the same object to `fsmName`. The grid origin and spacing and the parent
// of a dragged piece are read by the puzzle. The most recently created one is the instance.
// Main thread.
#include <string>

#include "core/singleton_component.h"
#include "engine/fsm/state_machine_component.h"
#include "engine/object/registry.h"
#include "engine/object/transform.h"
#include "engine/platform/math.h"

class Level27 : public SingletonComponent<Level27> {
 public:
  engine::Ref<engine::StateMachineComponent> mFsm;
  // The state of mFsm that shows the puzzle solved.
  std::string fsmName;
  // Local position (on the board) of grid column 0, row 0.
  engine::Vec2 zeroPos;
  // Local distance from one grid column, and one grid row, to the next.
  float offsetX = 0;
  float offsetY = 0;
  // Where the copy of a dragged piece is put.
  engine::Ref<engine::Transform> mDrogParent;

  void start() override;
  // Switches mFsm to fsmName; nothing without a state machine.
  void SetSuccess();
  // Hides the bag's background; nothing when no bag is open.
  void HideBagBG();

  static void reflect(engine::ClassBuilder<Level27>& b) {
    b.field("mFsm", &Level27::mFsm)
        .field("fsmName", &Level27::fsmName)
        .field("zeroPos", &Level27::zeroPos)
        .field("offsetX", &Level27::offsetX)
        .field("offsetY", &Level27::offsetY)
        .field("mDrogParent", &Level27::mDrogParent)
        .method("SetSuccess", &Level27::SetSuccess)
        .method("HideBagBG", &Level27::HideBagBG);
  }
};
