/*
 * Prepares the title screen in start and answers its buttons, mostly by loading another scene. The
 * sound switch is the one control that changes stored data: onClickSound writes the flag and the
 * volume to the progress, applies the volume to the audio manager and then asks for a save.
 */
#include "menus/welcome/welcome.h"

#include "audio/ot_audio_manager.h"
#include "core/director/ot_director.h"
#include "core/execute_mgr.h"
#include "data/user_data_manager.h"
#include "engine/object/scene_object.h"
#include "engine/scene/object_loader.h"
#include "game/flow/level_base_command.h"
#include "game/flow/level_manager.h"
#include "menus/achievements/achievement_card.h"
#include "sdk/bn_ads_manager.h"
#include "sdk/channel/other_sdk_call.h"
#include "ui/ot_ui_canvas.h"

namespace {
constexpr int kSoundOnVolume = 60;
}

void Welcome::start() {
  BNADSManager::HideBanner(BNADSManager::BannerAdsID);
  if (m_SoundToggle) {
    // Showing the stored setting is not a click: nothing is switched or saved.
    m_SoundToggle->isDisable(BNUserDataManager::SP().IsSound());
    m_SoundToggle->onClick.addListener([this](bool off) { onClickSound(off); });
  }
  placeAchievementCard();
  BNUserDataManager& progress = BNUserDataManager::SP();
  if (progress.IsFrist()) {
    // Cleared before the load, so the next start of the title screen does not send the player to
    // the opening again.
    progress.IsFrist(false);
    BNLoadScene(StartScene);
  }
}

void Welcome::placeAchievementCard() {
  OTDirector* director = OTDirector::SP();
  OTUICanvas* canvas = director ? director->UICanvas() : nullptr;
  // Without a director or canvas no card is placed; the next start of this screen tries again.
  if (!canvas) return;
  // The canvas outlives scene loads and the card stays on it, so this places one card per run.
  if (canvas->sceneObject()->getComponentInChildren<MZAchievementCard>()) return;
  engine::ObjectLoader::instantiate(AchievementLayout, canvas->sceneObject());
}

void Welcome::ClickStart() { BNLoadScene(LevelManager::StageScene); }

void Welcome::OnClickStartScene() { BNLoadScene(StartScene); }

void Welcome::onClickSound(bool b) {
  BNUserDataManager& progress = BNUserDataManager::SP();
  // IsSound holds the switch's off state, true for muted: start passes it to isDisable in the same
  // sense. Inverting it in one place alone would show the wrong setting.
  progress.IsSound(b);
  const int volume = b ? 0 : kSoundOnVolume;
  // Without an audio manager the choice is still stored and saved.
  if (OTAudioManager* audio = OTAudioManager::SP()) {
    audio->MusicVolume(volume);
    audio->SoundVolume(volume);
  }
  progress.SoundVolume(volume);
  // Requested last, once both the flag and the volume are in the progress.
  OTExecuteMgr::SP().ExecuteHandler(BNExecuteTag::SaveUserData);
}

void Welcome::ClickCXX() { CallOtherSDKMethod("Welcome.ClickCXX", "OppoGameCenter", "JumpLeisureSubject"); }
