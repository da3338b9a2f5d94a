#include "game/screens/bn_result_panel.h"

#include <any>

#include "audio/ot_audio_manager.h"
#include "core/director/ot_director.h"
#include "engine/canvas/canvas.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "engine/render/sprite.h"
#include "engine/runtime/routine.h"
#include "sdk/bn_ads_manager.h"
#include "ui/ot_ui_event.h"

namespace {

// The picture sits between the banner (hung from the box's top) and the buttons (on its bottom):
// without one the box loses the picture's height, so no empty hole is left between them.
void showPicture(engine::Image& tagImg, bool shown) {
  if (tagImg.enabled() == shown) return;
  tagImg.setEnabled(shown);
  engine::SceneObject* box = tagImg.sceneObject()->parent();
  engine::UIRect* boxRect = box ? box->rect() : nullptr;
  engine::UIRect* picture = tagImg.sceneObject()->rect();
  if (!boxRect || !picture) return;
  const float height = picture->sizeDelta().y;
  engine::Vec2 size = boxRect->sizeDelta();
  size.y += shown ? height : -height;
  boxRect->setSizeDelta(size);
}

engine::Routine delayClose(int uiId) {
  co_await engine::waitEndOfFrame();
  OTPostUIEvent(OTUIEvent::UIDestory, uiId);
}

}  // namespace

void BNShowResultPanel(OTUIBaseCtrl& ctrl, engine::Image* tagImg, engine::Transform* adsBox,
                       const std::shared_ptr<engine::AudioClip>& clip) {
  if (tagImg) {
    const auto* sprite = std::any_cast<std::shared_ptr<engine::Sprite>>(&ctrl.UserData());
    showPicture(*tagImg, sprite != nullptr && *sprite != nullptr);
    if (sprite && *sprite) tagImg->setSprite(*sprite);
  }
  BNADSManager::HideBanner(BNADSManager::BannerAdsID);
  BNShowRectAds(adsBox);
  if (clip)
    if (OTAudioManager* audio = OTAudioManager::SP()) audio->PlaySound(clip, false);
  ctrl.UserData(std::any{});
}

void BNShowRectAds(engine::Transform* adsBox) {
  if (!adsBox) return;
  // A panel opened this frame is not laid out yet: its box would still stand at the centre.
  if (auto* canvas = adsBox->sceneObject()->getComponentInParent<engine::Canvas>()) canvas->updateLayout();
  const engine::Vec3 at = adsBox->position();
  OTDirector* director = OTDirector::SP();
  BNADSManager::ShowBanner(BNADSManager::RectAdsID, engine::Vec2{at.x, at.y}, director ? director->MainCamera() : nullptr);
}

void BNDelayClose(int uiId) {
  if (OTDirector* director = OTDirector::SP()) {
    director->StartRoutine(delayClose(uiId), "delayClose");
    return;
  }
  // Without a director (tools) nothing survives a scene change, so close now.
  engine::log::warning("UI " + std::to_string(uiId) + ": no director to close the panel at the end of the frame");
  OTPostUIEvent(OTUIEvent::UIDestory, uiId);
}
