/*
 * Each record returns its ID as the single table key and lists in Fields() the name of each column
 * beside the member that holds it, so a new column needs both a member and an entry there.
 */
#pragma once
// The hexagon puzzle's start layout ("Configs/MZ27InitCfg") and solved layout
// ("Configs/MZ27SuccessCfg"), one record per cell.
#include <vector>

#include "data/cfg_templates.h"

class MZ27InitVo : public ITabItemWith1Key<int> {
 public:
  int ID = 0;
  std::vector<int> XYIndex;
  int type = 0;
  std::vector<int> Exchange;

  int GetKey1() const override { return ID; }

  static constexpr auto Fields() {
    return std::make_tuple(OTFieldOf("ID", &MZ27InitVo::ID), OTFieldOf("XYIndex", &MZ27InitVo::XYIndex),
                           OTFieldOf("type", &MZ27InitVo::type), OTFieldOf("Exchange", &MZ27InitVo::Exchange));
  }
};

class MZ27SuccessVo : public ITabItemWith1Key<int> {
 public:
  int ID = 0;
  std::vector<int> XYIndex;
  int type = 0;

  int GetKey1() const override { return ID; }

  static constexpr auto Fields() {
    return std::make_tuple(OTFieldOf("ID", &MZ27SuccessVo::ID), OTFieldOf("XYIndex", &MZ27SuccessVo::XYIndex),
                           OTFieldOf("type", &MZ27SuccessVo::type));
  }
};

// Each manager passes itself as the template's first argument, so the two tables get separate base
// classes.
class MZ27InitVoCfgMgr : public CCfg1KeyMgrTemplate<MZ27InitVoCfgMgr, int, MZ27InitVo> {};
class MZ27SuccessVoCfgMgr : public CCfg1KeyMgrTemplate<MZ27SuccessVoCfgMgr, int, MZ27SuccessVo> {};
