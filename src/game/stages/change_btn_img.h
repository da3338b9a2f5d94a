#pragma once
// Gives the in-game bar's stage buttons a level's own look: both buttons show `mSp` at its
// native size, the previous button mirrored top to bottom. Without an in-game bar in the scene
// it dresses the images set on it in the scene. Main thread.
#include <memory>

#include "engine/canvas/image.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/resource_field.h"

class ChangeBtnImg : public engine::Behaviour {
 public:
  static inline const char* const NextButtonPath = "StageBtnBox/BtnNextStage";
  static inline const char* const PreviousButtonPath = "StageBtnBox/BtnPreStage";

  std::shared_ptr<engine::Sprite> mSp;
  engine::Ref<engine::Image> mImgNext;
  engine::Ref<engine::Image> mImgLast;

  void start() override;

  static void reflect(engine::ClassBuilder<ChangeBtnImg>& b) {
    b.field("mSp", &ChangeBtnImg::mSp).field("mImgNext", &ChangeBtnImg::mImgNext).field("mImgLast", &ChangeBtnImg::mImgLast);
  }
};
