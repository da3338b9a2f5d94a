/*
 * Two record types and the tables that hold them by ID. When a table loads, the JSON mapper uses a
 * record's Fields() to fill it from an object, and the table then files it under GetKey1(). The
 * records are plain data: whatever uses the flags and item IDs has to look up the related records
 * itself.
 */
#pragma once
// Items that can be in the bag ("Configs/BagItemCfg") and their combinations
// ("Configs/BagItemCombineCfg").
#include <string>
#include <vector>

#include "data/cfg_templates.h"

class BagItemVo : public ITabItemWith1Key<int> {
 public:
  int ID = 0;
  std::string IconUrl;
  bool IsUse = false;
  std::vector<std::string> UseTarget;
  bool IsShow = false;
  std::string ShowUrl;
  bool IsCanCombine = false;
  int CombineItemID = 0;
  bool IsCanDecompose = false;
  int DecomposeItemID = 0;
  bool IsPile = false;
  int NumPile = 0;
  std::string Sound;
  std::string CustomTemplate;
  std::vector<std::string> Triggers;

  int GetKey1() const override { return ID; }
  // A copy with its own arrays: changing it leaves the table's record untouched.
  BagItemVo Clone() const { return *this; }

  // The strings are the JSON key names, so renaming one makes the mapper ignore that key and leave
  // the member at its default. A new member is not read until it is listed here.
  static constexpr auto Fields() {
    using T = BagItemVo;
    return std::make_tuple(OTFieldOf("ID", &T::ID), OTFieldOf("IconUrl", &T::IconUrl), OTFieldOf("IsUse", &T::IsUse),
                           OTFieldOf("UseTarget", &T::UseTarget), OTFieldOf("IsShow", &T::IsShow),
                           OTFieldOf("ShowUrl", &T::ShowUrl), OTFieldOf("IsCanCombine", &T::IsCanCombine),
                           OTFieldOf("CombineItemID", &T::CombineItemID),
                           OTFieldOf("IsCanDecompose", &T::IsCanDecompose),
                           OTFieldOf("DecomposeItemID", &T::DecomposeItemID), OTFieldOf("IsPile", &T::IsPile),
                           OTFieldOf("NumPile", &T::NumPile), OTFieldOf("Sound", &T::Sound),
                           OTFieldOf("CustomTemplate", &T::CustomTemplate), OTFieldOf("Triggers", &T::Triggers));
  }
};

// ItemNums[i] of Items[i] are needed and consumed to make ItemID.
class BagItemCombineVo : public ITabItemWith1Key<int> {
 public:
  int ID = 0;
  int ItemID = 0;
  // Paired with ItemNums by position: Items {3, 5} with ItemNums {2, 1} takes two of item 3 and
  // one of item 5.
  std::vector<int> Items;
  std::vector<int> ItemNums;

  int GetKey1() const override { return ID; }

  static constexpr auto Fields() {
    using T = BagItemCombineVo;
    return std::make_tuple(OTFieldOf("ID", &T::ID), OTFieldOf("ItemID", &T::ItemID), OTFieldOf("Items", &T::Items),
                           OTFieldOf("ItemNums", &T::ItemNums));
  }
};

class BagItemVoCfgMgr : public CCfg1KeyMgrTemplate<BagItemVoCfgMgr, int, BagItemVo> {};
// Keyed by the combination's own ID, not by ItemID, so several combinations may make the same
// item; finding them by product means walking ItemTable().
class BagItemCombineVoCfgMgr : public CCfg1KeyMgrTemplate<BagItemCombineVoCfgMgr, int, BagItemCombineVo> {};
