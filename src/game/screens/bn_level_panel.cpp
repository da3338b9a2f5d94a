/*
 * Places a panel inside whichever level screen is open. BNShowLevelPanel sends the view out in an
 * event, a screen answers through BNAdoptLevelPanel, and the parent pointer tells both sides
 * whether the panel has been taken.
 */
#include "game/screens/bn_level_panel.h"

#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "engine/tween/tween.h"
#include "game/common/bn_event.h"
#include "ui/ot_ui_event.h"

void BNShowLevelPanel(OTUIBaseView& view) {
  engine::SceneObject* object = view.sceneObject();
  if (object->parent() != nullptr) {
    object->setActive(true);
    return;
  }
  OTEventArgs args{&view};
  OTEventManager::SP().ExecuteEvent(BNEvent::BNUI_GameUI_AddChild, args);
  if (object->parent() == nullptr) {
    engine::log::warning("UI " + std::to_string(view.UIID()) + ": no level screen is open to hold " + object->name() +
                         "; it goes onto the UI canvas");
    // The qualified call skips virtual dispatch: panels such as TipPanel override Show to come
    // here, so a plain Show would recurse without end.
    view.OTUIBaseView::Show();
  }
}

void BNAdoptLevelPanel(engine::Transform* root, const OTEventArgs& args) {
  OTUIBaseView* const* view = OTEventArg<OTUIBaseView*>(args, 0);
  // Listeners run newest first, so the newest open screen adopts the panel; older ones leave it.
  if (!root || !view || !*view || (*view)->sceneObject()->parent() != nullptr) return;
  (*view)->transform()->setParent(root, false);
  (*view)->sceneObject()->setActive(true);
}

void BNPopIn(engine::Transform* box) {
  if (!box) return;
  // A reopened box is still at full size, so it is reset before growing again.
  box->setLocalScale({0, 0, 0});
  engine::tweenScale(box, {1, 1, 1}, 0.3f)->setEase(engine::Ease::OutBack);
}
