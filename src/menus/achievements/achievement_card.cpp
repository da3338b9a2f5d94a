/*
 * Two cards announce an award by sliding along local x. The newer one subscribes to an event and,
 * each time it arrives, takes the pending record from the manager, changes its picture and plays
 * both slides. The older one asks once, at its start, and plays the slide in without changing its
 * picture. Taking the record empties the manager, so the card that asks first is the one that
 * announces it.
 */
#include "menus/achievements/achievement_card.h"

#include "core/director/ot_director.h"
#include "engine/object/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/actions/bn_object_actions.h"
#include "game/common/resouces_manager.h"
#include "game/flow/level_base_command.h"
#include "menus/achievements/achievement_mgr.h"
#include "ui/ot_event_trigger_listener.h"
#include "ui/ot_ui_event.h"

namespace {

constexpr const char* kAchievementScene = "AchievementScene";
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideInDelay = 0.05f;
constexpr float kSlideOutDelay = 2.0f;

// The card's image takes taps and calls `onClick`.
void listenForTaps(engine::Image* img, OTEventTriggerListener::VoidDelegate1 onClick) {
  if (!img) return;
  img->setRaycastTarget(true);
  OTEventTriggerListener::Get(img->sceneObject())->OnClick.add(std::move(onClick));
}

void slide(engine::Transform* card, float to, float delay) {
  engine::tweenLocalX(card, to, kSlideSeconds)->setDelay(delay).setEase(engine::Ease::OutQuart);
}

// The achievement screen replaces the scene at the start of the next frame; the screens open now
// (a level's bar and panels) go at the end of this one.
void openAchievementScene(engine::Routine closeScreens) {
  BNLoadScene(kAchievementScene);
  // The director runs the routine, so closing the screens does not hang on the card's own life.
  // Without a director the scene still loads, but no screen is closed from here.
  if (OTDirector* director = OTDirector::SP()) director->StartRoutine(std::move(closeScreens), "delayClose");
}

engine::Routine destroyAllScreensAtEndOfFrame() {
  co_await engine::waitEndOfFrame();
  OTEventManager::SP().ExecuteEvent(OTUIEvent::UIDestoryAll);
}

}  // namespace

void MZAchievementCard::start() {
  listenForTaps(m_Img.get(), OTEventTriggerListener::VoidDelegate1::Bind<&MZAchievementCard::onClickImg>(this));
  OTEventManager::SP().AddEvent(BNAchievement::MZAchievement, OTBind(this, &MZAchievementCard::JudgeAcgievement), this);
}

void MZAchievementCard::onDestroy() { OTEventManager::SP().RemoveAllEvent(this); }

// The manager must have stored the award before this event arrives; otherwise there is nothing to
// take and the card stays where it is.
void MZAchievementCard::JudgeAcgievement(const std::string&, OTEventArgs&) {
  std::optional<AchievementMap> vo = AchievementMgr::SP().GetAchievementVo();
  if (!vo) return;
  ChangeImg(GetAchiePathByLanguage(*vo));
  PlayTween();
}

void MZAchievementCard::ChangeImg(const std::string& path) {
  if (m_Img) m_Img->setOverrideSprite(ResoucesManager::Instance().LoadSprite(path));
}

void MZAchievementCard::PlayTween() {
  // Both start now; a new award during the slides adds two more on the same property.
  slide(transform(), ShownX, kSlideInDelay);
  // This delay counts from the same moment as the first one. The slide in ends at 0.05 + 0.5 =
  // 0.55 s, so the card rests at -165 for 1.45 s and is back at 0 after 2.5 s.
  slide(transform(), HiddenX, kSlideOutDelay);
}

void MZAchievementCard::onClickImg(engine::SceneObject*, engine::PointerEventData&) { openAchievementScene(delayClose()); }

engine::Routine MZAchievementCard::delayClose() { return destroyAllScreensAtEndOfFrame(); }

void AchievementCard::start() {
  listenForTaps(m_Img.get(), OTEventTriggerListener::VoidDelegate1::Bind<&AchievementCard::onClickImg>(this));
  std::optional<AchievementMap> vo = AchievementMgr::SP().GetAchievementVo();
  if (vo) PlayTween();
}

void AchievementCard::ChangeImg(const std::string& path) {
  if (m_Img) m_Img->setOverrideSprite(engine::loadSprite(path));
}

void AchievementCard::PlayTween() { slide(transform(), MZAchievementCard::ShownX, kSlideInDelay); }

void AchievementCard::onClickImg(engine::SceneObject*, engine::PointerEventData&) { openAchievementScene(delayClose()); }

engine::Routine AchievementCard::delayClose() { return destroyAllScreensAtEndOfFrame(); }
