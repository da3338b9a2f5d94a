// A level's own stage-button look: both buttons of the in-game bar get the level's sprite at its
// native size, the previous one mirrored top to bottom; without a bar, the images set in the
// scene are dressed.
#include "level_fixture.h"

#include "engine/canvas/image.h"
#include "engine/object/scene_object.h"
#include "engine/render/sprite.h"
#include "game/stages/change_btn_img.h"
#include "game/screens/game_ui.h"
#include "ui/ot_ui_flippable.h"

namespace {

// Builds bare image objects and a ChangeBtnImg holding one loaded sprite, then lets a frame run
// and looks at what the images became. The fields of the component must be set before that frame,
// since the checks follow directly after it.
class StageButtonLook : public game_test::LevelWorld {
 protected:
  void SetUp() override {
    LevelWorld::SetUp();
    sprite = engine::Resources::load<engine::Sprite>("UI/Common/Lock");
    ASSERT_NE(sprite, nullptr);
  }
  engine::Image* button(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject* o = engine::World::get().createObject(name, parent, true);
    return o->addComponent<engine::Image>();
  }
  ChangeBtnImg* look() {
    auto* c = engine::World::get().createObject("Look")->addComponent<ChangeBtnImg>();
    c->mSp = sprite;
    return c;
  }
  // An image without a flip component counts as not mirrored, which is how the next button passes.
  // A flip on both axes does not count either.
  static bool mirroredTopToBottom(const engine::Image* image) {
    const auto* flip = image->getComponent<OTUIFlippable>();
    return flip && flip->vertical() && !flip->horizontal();
  }
  // An image whose transform is not a UIRect has no size to compare and fails the check.
  static bool nativeSize(const engine::Image* image, const engine::Sprite& s) {
    auto* rect = dynamic_cast<engine::UIRect*>(image->transform());
    return rect && rect->sizeDelta().x == s.rect().width && rect->sizeDelta().y == s.rect().height;
  }

  std::shared_ptr<engine::Sprite> sprite;
};

TEST_F(StageButtonLook, DressesTheBarsStageButtons) {
  engine::SceneObject* bar = engine::World::get().createObject("GameUI", nullptr, true);
  bar->addComponent<GameUI>();
  engine::SceneObject* box = engine::World::get().createObject("StageBtnBox", bar, true);
  engine::Image* next = button(box, "BtnNextStage");
  engine::Image* previous = button(box, "BtnPreStage");
  // The decoy is set as the component's own next image. As a bar exists, the bar's button is
  // dressed and the decoy must stay without a sprite.
  engine::Image* decoy = button(nullptr, "Decoy");
  ChangeBtnImg* c = look();
  c->mImgNext = decoy;
  frame();
  EXPECT_EQ(next->sprite(), sprite);
  EXPECT_EQ(previous->sprite(), sprite);
  EXPECT_EQ(decoy->sprite(), nullptr);
  EXPECT_TRUE(nativeSize(next, *sprite));
  EXPECT_TRUE(nativeSize(previous, *sprite));
  EXPECT_TRUE(mirroredTopToBottom(previous));
  EXPECT_FALSE(mirroredTopToBottom(next));
}

TEST_F(StageButtonLook, WithoutABarDressesItsOwnImages) {
  // No GameUI exists in this case, so the two images assigned to the component are the ones that
  // get dressed.
  engine::Image* next = button(nullptr, "Next");
  engine::Image* previous = button(nullptr, "Previous");
  ChangeBtnImg* c = look();
  c->mImgNext = next;
  c->mImgLast = previous;
  frame();
  EXPECT_EQ(next->sprite(), sprite);
  EXPECT_TRUE(mirroredTopToBottom(previous));
}

}  // namespace
