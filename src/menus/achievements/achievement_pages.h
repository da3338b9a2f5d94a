#pragma once
// The older achievement screen: pages of m_Num entries from the older achievement table, earned
// entries with their picture and the others greyed under a mask. The game never loads that
// table, so it shows no page. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/object/registry.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/resource_field.h"
#include "ui/ot_page_view.h"

class AchievementItem : public engine::Behaviour {
 public:
  engine::Color m_DisableColor{0.5f, 0.5f, 0.5f, 1};
  engine::Ref<engine::Image> m_Img;
  engine::Ref<engine::Image> m_Mask;

  // A picture path shows it in full colour; none (or empty) greys the entry under its mask.
  void SetAchievementImage(const std::optional<std::string>& path);

  static void reflect(engine::ClassBuilder<AchievementItem>& b) {
    b.field("m_DisableColor", &AchievementItem::m_DisableColor)
        .field("m_Img", &AchievementItem::m_Img)
        .field("m_Mask", &AchievementItem::m_Mask);
  }
};

class AchievementScene : public engine::Behaviour {
 public:
  // The page to open; nothing changes it.
  static inline int m_Page = 0;

  std::shared_ptr<engine::ObjectTemplate> m_PageTemplate;
  std::shared_ptr<engine::ObjectTemplate> m_ItemTemplate;
  engine::Ref<OTPageView> m_PageView;
  engine::Ref<engine::Button> m_PreBtn;
  engine::Ref<engine::Button> m_NextBtn;
  std::vector<engine::Ref<AchievementItem>> m_Items;
  int m_Num = 12;

  void start() override;
  void ClickBack();

  static void reflect(engine::ClassBuilder<AchievementScene>& b) {
    b.field("m_PageTemplate", &AchievementScene::m_PageTemplate)
        .field("m_ItemTemplate", &AchievementScene::m_ItemTemplate)
        .field("m_PageView", &AchievementScene::m_PageView)
        .field("m_PreBtn", &AchievementScene::m_PreBtn)
        .field("m_NextBtn", &AchievementScene::m_NextBtn)
        .field("m_Num", &AchievementScene::m_Num)
        .method("ClickBack", &AchievementScene::ClickBack);
  }
};
