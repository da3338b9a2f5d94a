#pragma once
// Level select with the picture tiles the scene already holds: at its start it collects the
// scene's MZStageItem tiles depth-first and gives tile i the level i of the level table (in
// Order), with its state and earned achievements from the progress. When the numbers differ no
// tile is filled in (one error line), so none starts a level. Main thread.
#include <optional>
#include <vector>

#include "data/level_cfg.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/object/transform.h"
#include "menus/stage_select/mz_stage_item.h"

class MZStageScene : public engine::Behaviour {
 public:
  // The level table in Order, built at the first start of the run; separate from StageScene's.
  static inline std::optional<std::vector<LevelVo>> m_Lists;
  // The scene's tiles in depth-first order, collected again at every start.
  static inline std::vector<engine::Ref<MZStageItem>> m_Items;

  engine::Ref<StageItem> m_SelectedItem;

  void start() override;
  void Init();
  void FindInChild(engine::Transform& t);
  void onClickHome();
  void onClickAchievement();
  void onSelectLevel(StageItem& item);
  static int Comparer(const LevelVo& x, const LevelVo& y) { return LevelVoCfgMgr::Comparer(x, y); }

  // The error line logged when the scene's tiles and the level table differ in number.
  static std::string CountMismatchLine(std::size_t levels, std::size_t tiles);
  // Forgets the run's sorted level list and the tiles.
  static void ResetForTests() {
    m_Lists.reset();
    m_Items.clear();
  }

  static void reflect(engine::ClassBuilder<MZStageScene>& b) {
    b.method("onClickHome", &MZStageScene::onClickHome).method("onClickAchievement", &MZStageScene::onClickAchievement);
  }
};
