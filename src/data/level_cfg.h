#pragma once
// Level records: the level sequence ("Configs/LevelCfg") and the achievements each level holds
// ("Configs/LevelItemCfg").
#include <string>
#include <vector>

#include "data/cfg_templates.h"

// One level. ID is "s" + (Order + 1); the progress keys its entries by it.
class LevelVo : public ITabItemWith1Key<std::string> {
 public:
  std::string ID;
  std::string Path;
  int Order = 0;
  int AnswerID = 0;
  std::string NextID;
  int LockType = 0;
  std::string Img;

  std::string GetKey1() const override { return ID; }
  LevelVo Clone() const { return *this; }

  static constexpr auto Fields() {
    return std::make_tuple(OTFieldOf("ID", &LevelVo::ID), OTFieldOf("Path", &LevelVo::Path),
                           OTFieldOf("Order", &LevelVo::Order), OTFieldOf("AnswerID", &LevelVo::AnswerID),
                           OTFieldOf("NextID", &LevelVo::NextID), OTFieldOf("LockType", &LevelVo::LockType),
                           OTFieldOf("Img", &LevelVo::Img));
  }
};

class LevelVoCfgMgr : public CCfg1KeyMgrTemplate<LevelVoCfgMgr, std::string, LevelVo> {
 public:
  // The levels in ascending Order (the level sequence), built by a successful Init.
  std::vector<LevelVo> LevelVoLists;

  bool Init(const std::optional<std::string>& text, std::string_view source = "Configs/LevelCfg") override;
  static int Comparer(const LevelVo& x, const LevelVo& y) { return x.Order < y.Order ? -1 : (x.Order > y.Order ? 1 : 0); }
};

// How many achievements a level holds.
class LevelItemCfg : public ITabItemWith1Key<std::string> {
 public:
  std::string ID;
  int AchievementCount = 0;

  std::string GetKey1() const override { return ID; }

  static constexpr auto Fields() {
    return std::make_tuple(OTFieldOf("ID", &LevelItemCfg::ID),
                           OTFieldOf("AchievementCount", &LevelItemCfg::AchievementCount));
  }
};

class LevelItemCfgMgr : public CCfg1KeyMgrTemplate<LevelItemCfgMgr, std::string, LevelItemCfg> {
 public:
  // The records in ascending ID order.
  std::vector<LevelItemCfg> LevelVoLists;

  bool Init(const std::optional<std::string>& text, std::string_view source = "Configs/LevelItemCfg") override;
};
