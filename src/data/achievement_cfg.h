#pragma once
// Achievements ("Configs/AchievementCfg") and the older achievement records, whose table the
// game never loads.
#include <string>
#include <vector>

#include "data/cfg_templates.h"

class AchievementMap : public ITabItemWith1Key<int> {
 public:
  int ID = 0;
  std::vector<std::string> Path;
  int Level = 0;

  int GetKey1() const override { return ID; }
  // Entry 0 when there is one entry or the language is Chinese, else entry 1; "" when empty.
  std::string PicturePath(bool chinese) const;

  static constexpr auto Fields() {
    return std::make_tuple(OTFieldOf("ID", &AchievementMap::ID), OTFieldOf("Path", &AchievementMap::Path),
                           OTFieldOf("Level", &AchievementMap::Level));
  }
};

class AchievementVo : public ITabItemWith1Key<int> {
 public:
  int ID = 0;
  std::string Path;

  int GetKey1() const override { return ID; }

  static constexpr auto Fields() {
    return std::make_tuple(OTFieldOf("ID", &AchievementVo::ID), OTFieldOf("Path", &AchievementVo::Path));
  }
};

class AchievementMapCfgMgr : public CCfg1KeyMgrTemplate<AchievementMapCfgMgr, int, AchievementMap> {
 public:
  // In ascending ID: the achievement screen's order.
  std::vector<AchievementMap> AchievementMapLists;

  bool Init(const std::optional<std::string>& text, std::string_view source = "Configs/AchievementCfg") override;
  static int Comparer(const AchievementMap& x, const AchievementMap& y) { return x.ID < y.ID ? -1 : (x.ID > y.ID ? 1 : 0); }
};

class AchievementVoCfgMgr : public CCfg1KeyMgrTemplate<AchievementVoCfgMgr, int, AchievementVo> {
 public:
  std::vector<AchievementVo> AchievementVoLists;

  bool Init(const std::optional<std::string>& text, std::string_view source = "table") override;
  static int Comparer(const AchievementVo& x, const AchievementVo& y) { return x.ID < y.ID ? -1 : (x.ID > y.ID ? 1 : 0); }
};
