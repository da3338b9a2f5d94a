#pragma once
// Controllers: plain objects that live for the whole run and hold a UI's state; the view is made
// from the descriptor's object template when first needed and destroyed with DestoryUI().
//
// States of OTUICtrlTemplate (m_view, m_isShow, m_isLogicShow):
//   Unloaded        null, false, false   construction, DestoryUI(), the view object destroyed
//   Requested       null, false, true    Show() without a view (lasts while the view loads)
//   Shown           set,  true,  true    Show() with a view, Link()
//   Hidden          set,  false, false   Hide() (the view object stays, inactive)
//   Loaded          set,  false, false   CreateUI() without a show request
// Main thread; the UI events that drive them are dispatched synchronously and re-entrantly.
#include <any>
#include <type_traits>

#include "engine/object/object.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/object_loader.h"
#include "ui/ot_ui_event.h"
#include "ui/ot_ui_view.h"
#include "ui/ot_ui_vo.h"

class OTUIBaseCtrl {
 public:
  virtual ~OTUIBaseCtrl() = default;

  // Shown, or asked to show.
  bool IsShow() const { return m_isShow || m_isLogicShow; }
  bool IsLogicShow() const { return m_isLogicShow; }
  bool IsUIRelationShip() const { return m_isUIRelationShip; }
  // The data handed over with UIUserData; empty once the view is destroyed.
  const std::any& UserData() const { return m_userData; }
  void UserData(std::any data) { m_userData = std::move(data); }

  virtual void CreateUI() {}
  virtual void DestoryUI() {}
  virtual bool Show() { return false; }
  virtual void Hide() {}
  virtual void Link(engine::SceneObject* /*obj*/) {}
  virtual bool CompareView(const OTUIBaseView* /*view*/) const { return false; }

 protected:
  bool m_isShow = false;
  bool m_isLogicShow = false;
  bool m_isLoadingRes = false;
  bool m_isUIRelationShip = false;
  std::any m_userData;
};

namespace ot_ui_detail {
// Reports a view object without the view component the controller expects, and destroys it.
void rejectView(engine::SceneObject* object, const OTUIVo& vo, const char* what);
}  // namespace ot_ui_detail

template <class TUIView>
class OTUICtrlTemplate : public OTUIBaseCtrl {
  static_assert(std::is_base_of_v<OTUIBaseView, TUIView>, "a controller's view derives from OTUIBaseView");

 public:
  explicit OTUICtrlTemplate(OTUIVo vo) : m_uivo(std::move(vo)) { m_isUIRelationShip = true; }

  void CreateUI() override {
    if (!m_isLoadingRes && !m_view) loadUI();
  }

  void DestoryUI() override {
    TUIView* view = m_view.get();
    if (!view) return;
    OTEventArgs args{static_cast<OTUIBaseView*>(view)};
    OTEventManager::SP().ExecuteEvent(OTUIEvent::UIRemoveCanvas, args);
    view->CtrlDestroy();
    destoryed();
    m_view = nullptr;
    m_isShow = m_isLogicShow = m_isLoadingRes = false;
    m_userData.reset();
    engine::destroy(view->sceneObject());
  }

  bool Show() override {
    m_isLogicShow = true;
    if (m_isLoadingRes || !m_view) return false;
    m_isShow = true;
    m_view->Show();
    showed();
    return true;
  }

  void Hide() override {
    m_isShow = m_isLogicShow = false;
    hided();
    if (TUIView* view = m_view.get()) view->Hide();
  }

  void Link(engine::SceneObject* obj) override {
    TUIView* view = obj ? obj->getComponent<TUIView>() : nullptr;
    if (!view) {
      engine::log::error("UI " + std::to_string(m_uivo.UIID) + ": cannot link " + (obj ? obj->path() : "nothing") +
                         ": it carries no view of this UI");
      return;
    }
    if (m_view && m_view.get() != view) DestoryUI();
    m_isLoadingRes = false;
    m_isShow = m_isLogicShow = true;
    m_view = view;
    view->Init(this, m_uivo);
    created();
  }

  bool CompareView(const OTUIBaseView* view) const override {
    return view != nullptr && static_cast<const OTUIBaseView*>(m_view.get()) == view;
  }

  // A close button's answer: hide this UI through the manager.
  virtual void clickCloseUI() { OTPostUIEvent(OTUIEvent::UIHide, m_uivo.UIID); }

  bool IsUILoaded() const { return m_view != nullptr; }
  const OTUIVo& UIVo() const { return m_uivo; }
  TUIView* View() const { return m_view.get(); }

 protected:
  // Hooks for concrete controllers; overrides call the base first.
  virtual void created() {}
  virtual void destoryed() {}
  virtual void showed() {}
  virtual void hided() {}

  // Loads the view synchronously, as a new root object (the loader logs a template it cannot
  // load or build, and leaves nothing behind).
  virtual void loadUI() {
    m_isLoadingRes = true;
    loadOver(engine::ObjectLoader::instantiate(m_uivo.Url, nullptr));
  }

  OTUIVo m_uivo;
  engine::Ref<TUIView> m_view;

 private:
  void loadOver(engine::SceneObject* instance) {
    m_isLoadingRes = false;
    TUIView* view = instance ? instance->getComponent<TUIView>() : nullptr;
    if (!view) {
      // A view that cannot be made leaves the UI Unloaded; a pending show request would
      // otherwise keep IsShow true for a screen that never appears.
      if (instance) ot_ui_detail::rejectView(instance, m_uivo, "its root carries no view of this UI");
      m_isLogicShow = false;
      return;
    }
    m_view = view;
    view->Init(this, m_uivo);
    created();
    if (m_isLogicShow) OTPostUIEvent(OTUIEvent::UIShow, m_uivo.UIID);
  }
};
