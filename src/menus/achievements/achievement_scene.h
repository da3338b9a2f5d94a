#pragma once
// The achievement screen: every achievement of the table, grouped by level in table order (one
// group per run of records of the same level), earned ones with their picture and the others
// locked. Groups are stacked downwards from local y 0 and the scroll content is made as high as
// all of them. An empty table shows an empty list. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/achievement_cfg.h"
#include "engine/canvas/image.h"
#include "engine/object/registry.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/resource_field.h"

class MZAchievementItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> mAchiev_img;
  engine::Ref<engine::SceneObject> mAchiev_lock;
  bool mIsUnLock = false;
  std::string mPath;

  void SetAchievementInfo(const std::string& path, bool isUnLock);
  // The picture shows exactly when earned, the lock exactly when not.
  void UpdateLock();
  void UpdateImg();

  static void reflect(engine::ClassBuilder<MZAchievementItem>& b) {
    b.field("mAchiev_img", &MZAchievementItem::mAchiev_img).field("mAchiev_lock", &MZAchievementItem::mAchiev_lock);
  }
};

// One level's group of entries (not a component: the scene keeps one per group while it builds).
class MZAchievementBox {
 public:
  static constexpr float Width = 450;
  static constexpr float LowHeight = 230;   // up to three entries: one row
  static constexpr float HighHeight = 350;  // more: two rows
  static constexpr int OneRow = 3;

  std::vector<MZAchievementItem*> mList;  // never filled
  int mIndex = 0;                         // the level number
  engine::Ref<engine::Transform> pra;     // the group's "achievement_group"
  engine::Ref<engine::SceneObject> mBoxGo;
  int mChildCount = 0;

  void CreateAchievementItem(const engine::ObjectTemplate& pre, const AchievementMap& vo);
  // Sizes the group for its entries and returns its height.
  float UpdateBoxSize();
};

class MZAchievementScene : public engine::Behaviour {
 public:
  static inline const char* const LevelTextPath = "level_root/level_txt";
  static inline const char* const GroupPath = "achievement_group";

  std::shared_ptr<engine::ObjectTemplate> mAchievementBoxPre;
  std::shared_ptr<engine::ObjectTemplate> mAchievementPre;
  engine::Ref<engine::Transform> mBoxPrarent;
  engine::Ref<engine::SceneObject> mContent;
  float mLength = 0;
  float _curretnPosY = 0;

  void start() override;
  void ClickBack();

  static void reflect(engine::ClassBuilder<MZAchievementScene>& b) {
    b.field("mAchievementBoxPre", &MZAchievementScene::mAchievementBoxPre)
        .field("mAchievementPre", &MZAchievementScene::mAchievementPre)
        .field("mBoxPrarent", &MZAchievementScene::mBoxPrarent)
        .field("mContent", &MZAchievementScene::mContent)
        .field("_curretnPosY", &MZAchievementScene::_curretnPosY)
        .method("ClickBack", &MZAchievementScene::ClickBack);
  }

 private:
  // A new group for `level` below the previous one; nullopt when the template does not build.
  std::optional<MZAchievementBox> createBox(int level, MZAchievementBox* previous);
};
