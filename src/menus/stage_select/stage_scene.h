#pragma once
// Level select with plain number tiles: at its start it builds one tile per level of the level
// table, in Order, from an object template into a box, each showing the level's state from the
// progress; a tap on an unlocked tile starts that level. Main thread.
#include <memory>
#include <optional>
#include <vector>

#include "data/level_cfg.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/object/transform.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/resource_field.h"
#include "menus/stage_select/stage_item.h"

class StageScene : public engine::Behaviour {
 public:
  // The level table in Order, built at the first start of the run (the table never changes).
  static inline std::optional<std::vector<LevelVo>> m_Lists;

  std::shared_ptr<engine::ObjectTemplate> m_ItemTemplate;
  engine::Ref<engine::UIRect> m_Box;
  engine::Ref<StageItem> m_SelectedItem;

  void start() override;
  void onClickHome();
  void onSelectLevel(StageItem& item);
  static int Comparer(const LevelVo& x, const LevelVo& y) { return LevelVoCfgMgr::Comparer(x, y); }

  // Forgets the run's sorted level list.
  static void ResetForTests() { m_Lists.reset(); }

  static void reflect(engine::ClassBuilder<StageScene>& b) {
    b.field("m_ItemTemplate", &StageScene::m_ItemTemplate)
        .field("m_Box", &StageScene::m_Box)
        .method("onClickHome", &StageScene::onClickHome);
  }
};
