// Loading steps of the tables that keep an extra list, and the records' small helpers.
#include <algorithm>

#include "data/achievement_cfg.h"
#include "data/hint_cfg.h"
#include "data/level_cfg.h"

namespace {

// Copies the table's records (ascending key) into `list` and sorts them with the comparer.
// std::sort is not stable, as the order of equal sort keys is not promised.
template <class Item, class Table, class Compare>
void buildSortedList(std::vector<Item>& list, const Table& table, Compare comparer) {
  list = cfg_detail::valuesOf(table);
  std::sort(list.begin(), list.end(), [&](const Item& x, const Item& y) { return comparer(x, y) < 0; });
}

}  // namespace

std::string OTLangText(const std::map<std::string, std::string>& texts, const std::string& lang) {
  if (auto it = texts.find(lang); it != texts.end()) return it->second;
  if (auto it = texts.find("en"); it != texts.end()) return it->second;
  return "";
}

std::string AchievementMap::PicturePath(bool chinese) const {
  if (Path.empty()) return "";
  return (Path.size() == 1 || chinese) ? Path[0] : Path[1];
}

bool LevelVoCfgMgr::Init(const std::optional<std::string>& text, std::string_view source) {
  if (!CCfg1KeyMgrTemplate::Init(text, source)) return false;
  buildSortedList(LevelVoLists, m_ItemTable, &LevelVoCfgMgr::Comparer);
  return true;
}

bool LevelItemCfgMgr::Init(const std::optional<std::string>& text, std::string_view source) {
  if (!CCfg1KeyMgrTemplate::Init(text, source)) return false;
  LevelVoLists = cfg_detail::valuesOf(m_ItemTable);
  return true;
}

bool AchievementMapCfgMgr::Init(const std::optional<std::string>& text, std::string_view source) {
  if (!CCfg1KeyMgrTemplate::Init(text, source)) return false;
  buildSortedList(AchievementMapLists, m_ItemTable, &AchievementMapCfgMgr::Comparer);
  return true;
}

bool AchievementVoCfgMgr::Init(const std::optional<std::string>& text, std::string_view source) {
  if (!CCfg1KeyMgrTemplate::Init(text, source)) return false;
  buildSortedList(AchievementVoLists, m_ItemTable, &AchievementVoCfgMgr::Comparer);
  return true;
}
