#pragma once
// The hexagon room of the fixtures (level 27's board template on a wall) in the booted game,
// with the puzzle's tables either the game's own (Configs/MZ27InitCfg, Configs/MZ27SuccessCfg:
// seven pieces, columns counting half cells, neighbours 0.4 apart) or written by the test.
#include <string>
#include <vector>

#include "booted_game_world.h"
#include "data/mz27_cfg.h"
#include "engine/fsm/state_machine_component.h"
#include "menus/hexagon/hexagon_manager.h"

namespace menus_test {

// One start record: grid column and row, colour (0 green, 1 blue, 2 pink), tap partners.
struct StartCell {
  int column, row, type;
  std::vector<int> exchange;
};

template <class Base>
class HexagonRoom : public Base {
 protected:
  // Replaces the tables the start-up loaded; the solved table lists one colour per cell.
  static void useTables(const std::vector<StartCell>& start, const std::vector<int>& solved) {
    std::string init = "[", success = "[";
    for (std::size_t i = 0; i < start.size(); ++i) {
      const StartCell& c = start[i];
      std::string exchange;
      for (int e : c.exchange) exchange += (exchange.empty() ? "" : ", ") + std::to_string(e);
      init += (i ? ", " : "") + std::string("{\"ID\": ") + std::to_string(i + 1) + ", \"XYIndex\": [" +
              std::to_string(c.column) + ", " + std::to_string(c.row) + "], \"type\": " + std::to_string(c.type) +
              ", \"Exchange\": [" + exchange + "]}";
    }
    for (std::size_t i = 0; i < solved.size(); ++i)
      success += (i ? ", " : "") + std::string("{\"ID\": ") + std::to_string(i + 1) + ", \"type\": " + std::to_string(solved[i]) + "}";
    MZ27InitVoCfgMgr::ResetForTests();
    MZ27SuccessVoCfgMgr::ResetForTests();
    ASSERT_TRUE(MZ27InitVoCfgMgr::SP().Init(init + "]"));
    ASSERT_TRUE(MZ27SuccessVoCfgMgr::SP().Init(success + "]"));
  }
  void openRoom() { this->open("HexagonRoom"); }

  static HexagonManager& board() { return HexagonManager::Instance(); }
  static engine::SceneObject* boardObject() { return Base::object("Wall/HexagonPuzzle/Board"); }
  // The piece standing in cell `i`.
  static engine::SceneObject* piece(int i) { return board().mHexagonInfoList.at(static_cast<std::size_t>(i))->go.get(); }
  static engine::Vec2 cellPoint(int i) {
    auto at = engine::screenPointOf(*piece(i));
    EXPECT_TRUE(at) << "cell " << i << " is not on screen";
    return at.value_or(engine::Vec2{});
  }
  // The IDs of the pieces cell by cell.
  static std::vector<int> ids() {
    std::vector<int> out;
    for (const auto& info : board().mHexagonInfoList) out.push_back(info->id);
    return out;
  }
  // The colours cell by cell, as "GBP..." (green, blue, pink).
  static std::string colours() {
    std::string out;
    for (const auto& info : board().mHexagonInfoList) out += "GBP"[static_cast<int>(info->hexagonType)];
    return out;
  }
  static std::string boardState() { return engine::StateMachineComponent::find(boardObject())->machine().activeStateName(); }
};

}  // namespace menus_test
