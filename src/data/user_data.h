#pragma once
// The player's progress as stored in the save file: one JSON object with the keys in the order
// below; Levels keeps its entries in the order they were added. A level without an entry is
// locked.
#include <string>
#include <vector>

#include "data/json_mapper.h"

class UserLevelData {
 public:
  static constexpr int Unlocked = 1;
  static constexpr int Won = 2;

  std::string ID;
  int Type = Unlocked;
  bool IsTip = false;
  bool IsAnswer = false;
  int unlockAchievement = 0;

  UserLevelData Clone() const { return *this; }
  bool operator==(const UserLevelData&) const = default;

  static constexpr auto Fields() {
    using T = UserLevelData;
    return std::make_tuple(OTFieldOf("ID", &T::ID), OTFieldOf("Type", &T::Type), OTFieldOf("IsTip", &T::IsTip),
                           OTFieldOf("IsAnswer", &T::IsAnswer), OTFieldOf("unlockAchievement", &T::unlockAchievement));
  }
};

// Defaults are the first-run values.
class UserData {
 public:
  bool IsFirst = true;
  bool IsGuide = false;
  bool IsFirstLevel29 = false;
  int SoundVolume = 60;
  bool IsSound = false;
  int pageNum = 0;
  OTOrderedMap<UserLevelData> Levels;
  std::vector<int> Achievements;

  bool operator==(const UserData&) const = default;

  static constexpr auto Fields() {
    using T = UserData;
    return std::make_tuple(OTFieldOf("IsFirst", &T::IsFirst), OTFieldOf("IsGuide", &T::IsGuide),
                           OTFieldOf("IsFirstLevel29", &T::IsFirstLevel29), OTFieldOf("SoundVolume", &T::SoundVolume),
                           OTFieldOf("IsSound", &T::IsSound), OTFieldOf("pageNum", &T::pageNum),
                           OTFieldOf("Levels", &T::Levels), OTFieldOf("Achievements", &T::Achievements));
  }
};
