/*
 * Maps UI ids to the controllers it owns and turns bus events into calls on them. The constructor
 * subscribes one handler per event; those that carry an id find their controller through ctrlOf
 * and ignore ids that are missing or unregistered. Controllers post events of their own while
 * being called, so handlers can be re-entered and m_UIDics can change in the middle of a call.
 */
#include "ui/ot_ui_manager.h"

#include <algorithm>

#include "engine/platform/log.h"

OTUIMananger::OTUIMananger() {
  auto& bus = OTEventManager::SP();
  bus.AddEvent(OTUIEvent::UICreate, OTBind(this, &OTUIMananger::_onCreateUI), this);
  bus.AddEvent(OTUIEvent::UIShow, OTBind(this, &OTUIMananger::_onShowUI), this);
  bus.AddEvent(OTUIEvent::UIHide, OTBind(this, &OTUIMananger::_onHideUI), this);
  bus.AddEvent(OTUIEvent::UIDestory, OTBind(this, &OTUIMananger::_onDestroyUI), this);
  bus.AddEvent(OTUIEvent::UIDestoryAll, OTBind(this, &OTUIMananger::_onDestroyUIAll), this);
  bus.AddEvent(OTUIEvent::UIUserData, OTBind(this, &OTUIMananger::_onUserData), this);
}

bool OTUIMananger::RegisterUICtrl(int uiName, std::unique_ptr<OTUIBaseCtrl> ctrl) {
  if (!ctrl) {
    engine::log::error("OTUIMananger: no controller given for UI " + std::to_string(uiName));
    return false;
  }
  if (GetUICtrl(uiName)) {
    engine::log::error("OTUIMananger: UI " + std::to_string(uiName) + " is already registered; the first controller stays");
    return false;
  }
  // The list owns controllers through pointers, so one returned by GetUICtrl stays at its address
  // when the list grows.
  m_UIDics.emplace_back(uiName, std::move(ctrl));
  return true;
}

void OTUIMananger::RemoveUICtrl(int uiName) {
  auto it = std::find_if(m_UIDics.begin(), m_UIDics.end(), [uiName](auto& e) { return e.first == uiName; });
  if (it == m_UIDics.end()) return;
  // The view is destroyed while the controller is still registered, so handlers that run meanwhile
  // can still find it by id.
  it->second->DestoryUI();
  // DestoryUI posts events whose handlers may register or remove controllers: look again.
  it = std::find_if(m_UIDics.begin(), m_UIDics.end(), [uiName](auto& e) { return e.first == uiName; });
  if (it != m_UIDics.end()) m_UIDics.erase(it);
}

void OTUIMananger::RemoveAllUICtrl() {
  while (!m_UIDics.empty()) RemoveUICtrl(m_UIDics.back().first);
}

OTUIBaseCtrl* OTUIMananger::GetUICtrl(int uiName) const {
  for (auto& [id, ctrl] : m_UIDics)
    if (id == uiName) return ctrl.get();
  return nullptr;
}

OTUIBaseCtrl* OTUIMananger::ctrlOf(const OTEventArgs& args) const {
  auto id = OTUIEventId(args);
  return id ? GetUICtrl(*id) : nullptr;
}

void OTUIMananger::_onCreateUI(const std::string&, OTEventArgs& args) {
  if (auto* c = ctrlOf(args)) c->CreateUI();
}

void OTUIMananger::_onShowUI(const std::string&, OTEventArgs& args) {
  // Show returns false when there is no view yet but records the request. CreateUI then loads the
  // view and, seeing the request, posts UIShow again; that second pass finds the view and shows
  // it.
  if (auto* c = ctrlOf(args); c && !c->Show()) c->CreateUI();
}

void OTUIMananger::_onHideUI(const std::string&, OTEventArgs& args) {
  // IsShow also covers a request still waiting for its view, so hiding cancels that too. A UI that
  // is already hidden is skipped and its hided hook does not run again.
  if (auto* c = ctrlOf(args); c && c->IsShow()) c->Hide();
}

void OTUIMananger::_onDestroyUI(const std::string&, OTEventArgs& args) {
  if (auto* c = ctrlOf(args)) c->DestoryUI();
}

void OTUIMananger::_onDestroyUIAll(const std::string&, OTEventArgs&) {
  // By index: a controller's hooks may register further controllers while this runs.
  for (std::size_t i = 0; i < m_UIDics.size(); ++i) m_UIDics[i].second->DestoryUI();
}

void OTUIMananger::_onUserData(const std::string&, OTEventArgs& args) {
  // A post with an id but no second argument clears the data stored earlier.
  if (auto* c = ctrlOf(args)) c->UserData(args.size() > 1 ? args[1] : std::any{});
}
