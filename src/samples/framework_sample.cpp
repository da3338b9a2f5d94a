/*
 * Wires the sample scene's objects to the framework. InstallSample registers the panel's
 * controller and the back-key handler; after that the door and the back key only post show and
 * hide events for the same panel ID. The door, the bell and the sign each subscribe in onEnable
 * and unsubscribe in onDisable, so the pairs must stay matched.
 */
#include "samples/framework_sample.h"

#include <algorithm>

#include "core/director/ot_director.h"
#include "core/event_manager.h"
#include "engine/platform/log.h"
#include "ui/ot_dialog_manager.h"
#include "ui/ot_event_trigger_listener.h"
#include "ui/ot_ui_manager.h"

namespace {

void hidePanelOnBack() {
  engine::log::info("FrameworkSample: back key");
  OTPostUIEvent(OTUIEvent::UIHide, FrameworkSampleLaunch::SamplePanelId);
}

}  // namespace

void FrameworkSampleLaunch::InstallSample() {
  // StartUp and each door's awake both lead here, so each registration first looks for an earlier
  // one.
  if (!OTUIMananger::SP().GetUICtrl(SamplePanelId))
    OTUIMananger::SP().RegisterUICtrl(
        SamplePanelId, std::make_unique<OTUICtrlTemplate<FrameworkSamplePanel>>(
                           OTUIVo{SamplePanelId, "FrameworkSample/SamplePanel", 0, false}));
  // A handle bound to the same function compares equal to the one already added, which is how the
  // search below finds it.
  const EscapeButtonHandle back = EscapeButtonHandle::Bind<&hidePanelOnBack>();
  auto handlers = OTDirector::EscapeButtonMethod().Snapshot();
  if (std::find(handlers->begin(), handlers->end(), back) == handlers->end()) OTDirector::AddEscapeButtonMethod(back);
}

void FrameworkSampleLaunch::StartUp() {
  engine::log::info("FrameworkSample: start-up");
  InstallSample();
  if (OTDirector* director = OTDirector::SP()) director->LoadScene(SampleScene);
}

void FrameworkSampleDoor::onEnable() {
  OTEventTriggerListener::Get(sceneObject())
      ->OnClick.add(OTEventTriggerListener::VoidDelegate1::Bind<&FrameworkSampleDoor::onClick>(this));
}

void FrameworkSampleDoor::onDisable() {
  // The removal has to name the same method and object as the add in onEnable. With no listener on
  // the object there is nothing to remove.
  if (auto* listener = getComponent<OTEventTriggerListener>())
    listener->OnClick.remove(OTEventTriggerListener::VoidDelegate1::Bind<&FrameworkSampleDoor::onClick>(this));
}

void FrameworkSampleDoor::onClick(engine::SceneObject*, engine::PointerEventData&) {
  OTPostUIEvent(OTUIEvent::UIShow, FrameworkSampleLaunch::SamplePanelId);
}

void FrameworkSampleBell::onEnable() {
  OTEventTriggerListener::Get(sceneObject())
      ->OnClick.add(OTEventTriggerListener::VoidDelegate1::Bind<&FrameworkSampleBell::onClick>(this));
}

void FrameworkSampleBell::onDisable() {
  if (auto* listener = getComponent<OTEventTriggerListener>())
    listener->OnClick.remove(OTEventTriggerListener::VoidDelegate1::Bind<&FrameworkSampleBell::onClick>(this));
}

void FrameworkSampleBell::onClick(engine::SceneObject*, engine::PointerEventData&) {
  // The callback takes its own copy of the reference, because the answer can arrive after onClick
  // has returned. Declining, or having no such child, changes nothing.
  engine::Ref<engine::SceneObject> rung(sceneObject()->find("Rung"));
  OTDialogManager::SP().ShowDialogOK("Bell", "Ring the bell?", "Ring", "Not now", [rung](bool ring) {
    if (ring && rung) rung->setActive(true);
  });
}


void FrameworkSampleSleepSign::onEnable() {
  OTEventManager& bus = OTEventManager::SP();
  // The last argument marks this component as the owner of both handlers, which lets onDisable
  // drop them in one call. The lambdas capture this, so they must not stay on the bus after the
  // component is gone.
  bus.AddEvent(
      OTDirector::Application_EnterBackground, [this](const std::string&, OTEventArgs&) { showAsleep(true); }, this);
  bus.AddEvent(
      OTDirector::Application_EnterForeground, [this](const std::string&, OTEventArgs&) { showAsleep(false); }, this);
}

void FrameworkSampleSleepSign::onDisable() { OTEventManager::SP().RemoveAllEvent(this); }

void FrameworkSampleSleepSign::showAsleep(bool asleep) {
  if (engine::SceneObject* sign = sceneObject()->find("Asleep")) sign->setActive(asleep);
}
