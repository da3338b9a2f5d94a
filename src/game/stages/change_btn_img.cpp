/*
 * At start, looks for the in-game bar among the live behaviours, takes its two stage-button images
 * by child path and puts the same sprite on both. What the bar yields replaces the images set in
 * the scene, so a bar without one of the paths leaves that reference empty and that button is
 * skipped.
 */
#include "game/stages/change_btn_img.h"

#include <typeinfo>

#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "ui/ot_ui_flippable.h"

namespace {

// The in-game bar's view object, found by its registered class so that any bar built from the
// "GameUI" view (or a class derived from it) is recognised.
engine::SceneObject* findGameUI() {
  engine::SceneObject* found = nullptr;
  engine::World::get().forEachBehaviour([&](engine::Behaviour& b) {
    // Later matches are ignored, so the first bar visited wins.
    if (found) return;
    const engine::ClassInfo* info = engine::ClassRegistry::get().find(typeid(b));
    if (info && info->isA("GameUI")) found = b.sceneObject();
  });
  return found;
}

engine::Image* imageAt(engine::SceneObject* root, const char* path) {
  engine::SceneObject* o = root->find(path);
  return o ? o->getComponent<engine::Image>() : nullptr;
}

void dress(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
  // The sprite goes in first because the native size comes from it.
  image->setSprite(sprite);
  image->setNativeSize();
}

}  // namespace

void ChangeBtnImg::start() {
  if (engine::SceneObject* bar = findGameUI()) {
    mImgNext = imageAt(bar, NextButtonPath);
    mImgLast = imageAt(bar, PreviousButtonPath);
  }
  if (!mSp) {
    engine::log::warning("ChangeBtnImg on " + sceneObject()->path() + ": no sprite (mSp) to give the stage buttons");
    return;
  }
  if (engine::Image* next = mImgNext.get()) dress(next, mSp);
  if (engine::Image* last = mImgLast.get()) {
    dress(last, mSp);
    auto* flip = last->getComponent<OTUIFlippable>();
    // A flippable already on the image is reused, so the object does not end up with two.
    if (!flip) flip = last->sceneObject()->addComponent<OTUIFlippable>();
    flip->horizontal(false);
    flip->vertical(true);
  }
}
