#pragma once
// The record of one piece of the hexagon puzzle: its start record's ID, its colour, its scene
// object and the grid cell (column, row) it stands on now. Shared by the board's list and the
// piece's HexagonItem; lives as long as either. Main thread.
#include <vector>

#include "engine/object/scene_object.h"
#include "menus/hexagon/hexagon_type.h"

class HexagonInfo {
 public:
  int id = 0;
  HexagonType hexagonType = HexagonType::Green;
  engine::Ref<engine::SceneObject> go;
  // Grid column and row.
  std::vector<int> mSelfPos;

  const std::vector<int>& SelfPos() const { return mSelfPos; }
  // Moves the piece there at once.
  void SelfPos(std::vector<int> pos);
  // Places the piece on its cell: the board-local position of its column and row, at depth 0.
  void UpdatePos();
};
