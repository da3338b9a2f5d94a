/*
 * Shows one item record with a sound and a pop-in, then reports the player's OK to the bag. It
 * touches neither pile nor queue itself; BagAddItem leaves both to the bag's controller.
 */
#include "game/bag/bag_item_panel_ctrl.h"

#include "audio/ot_audio_manager.h"
#include "core/event_manager.h"
#include "game/common/bn_atlas_manager.h"
#include "game/common/bn_event.h"
#include "game/screens/bn_level_panel.h"
#include "ui/ot_ui_event.h"
#include "ui/ui_config.h"

namespace {

void playOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  if (OTAudioManager* audio = OTAudioManager::SP(); audio && clip) audio->PlaySound(clip, false);
}

}  // namespace

void BagItemPanelCtrl::created() {
  OTUICtrlTemplate::created();
  if (engine::Button* ok = m_view->okBtn.get()) ok->onClick().addListener([this] { onClickBtn(); });
}

void BagItemPanelCtrl::showed() {
  OTUICtrlTemplate::showed();
  BagItemPanel* view = m_view.get();
  playOnce(view->audioClip);
  if (const BagItemVo* vo = otherData(); vo && view->itemImg)
    view->itemImg->setSprite(BNAtlasManager::SP().GetSprite(vo->IconUrl));
  BNPopIn(view->box.get());
  // Cleared after the icon is set, so a later show without new data cannot reuse this record.
  m_userData.reset();
}

void BagItemPanelCtrl::onClickBtn() {
  if (BagItemPanel* view = m_view.get()) playOnce(view->audioClipBtn);
  // The bag waits a frame before showing the next queued item, so this hide goes out first.
  OTEventManager::SP().ExecuteEvent(BNEvent::BagAddItem);
  OTPostUIEvent(OTUIEvent::UIHide, BNUIConfig::BagItemPanel);
}
