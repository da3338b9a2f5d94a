/*
 * Builds the older achievement screen at start: the records are cut into pages of m_Num, each
 * entry is created under its page and set from the player's progress, and the page view is
 * initialised last, once its pages exist.
 */
#include "menus/achievements/achievement_pages.h"

#include "data/achievement_cfg.h"
#include "data/user_data_manager.h"
#include "engine/object/scene_object.h"
#include "engine/render/sprite.h"
#include "game/flow/level_base_command.h"
#include "game/flow/level_manager.h"
#include "sdk/bn_ads_manager.h"

void AchievementItem::SetAchievementImage(const std::optional<std::string>& path) {
  const bool earned = path && !path->empty();
  if (m_Img) {
    m_Img->setSprite(earned ? engine::loadSprite(*path) : nullptr);
    m_Img->setColor(earned ? engine::Color::white() : m_DisableColor);
  }
  if (m_Mask) m_Mask->setEnabled(!earned);
}

void AchievementScene::start() {
  BNADSManager::HideBanner(BNADSManager::BannerAdsID);
  const std::vector<AchievementVo>& records = AchievementVoCfgMgr::SP().AchievementVoLists;
  // m_Num must be positive: 0 would never advance the page loop below, and a negative number would
  // become huge as a size_t.
  if (m_Num <= 0 || !m_PageView || !m_PageTemplate || !m_ItemTemplate) return;
  engine::SceneObject* content = m_PageView->content() ? m_PageView->content()->sceneObject() : nullptr;
  const std::size_t perPage = static_cast<std::size_t>(m_Num);
  // With 12 per page, 30 records give pages starting at 0, 12 and 24, the last with 6 entries.
  for (std::size_t first = 0; first < records.size(); first += perPage) {
    auto page = engine::ObjectLoader::instantiate(*m_PageTemplate, content);
    // A page that fails ends the build before Init, while a failed entry is just left out.
    if (!page) return;
    for (std::size_t k = first; k < std::min(records.size(), first + perPage); ++k) {
      auto made = engine::ObjectLoader::instantiate(*m_ItemTemplate, page.value());
      if (!made) continue;
      AchievementItem* item = made.value()->getComponent<AchievementItem>();
      if (!item) continue;
      const AchievementVo& record = records[k];
      const bool earned = BNUserDataManager::SP().IsAchievement(record.ID);
      item->SetAchievementImage(earned ? std::optional<std::string>(record.Path) : std::nullopt);
      m_Items.emplace_back(item);
    }
  }
  m_PageView->Init(m_Page);
}

void AchievementScene::ClickBack() { BNLoadScene(LevelManager::StageScene); }
