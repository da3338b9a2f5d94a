#include "ui/ot_ui_view.h"

#include "engine/object/scene_object.h"
#include "ui/ot_ui_ctrl.h"
#include "ui/ot_ui_event.h"

void OTUIBaseView::Init(OTUIBaseCtrl* ctrl, const OTUIVo& vo) {
  m_ctrl = ctrl;
  m_uiID = vo.UIID;
  m_Oder = vo.Order;
}

void OTUIBaseView::Show() {
  if (sceneObject()->parent() == nullptr) {
    OTEventArgs args{this};
    OTEventManager::SP().ExecuteEvent(OTUIEvent::UIAddCanvas, args);
  } else {
    sceneObject()->setActive(true);
  }
}

void OTUIBaseView::Hide() { sceneObject()->setActive(false); }

void OTUIBaseView::CloseView() { OTPostUIEvent(OTUIEvent::UIHide, m_uiID); }

void OTUIBaseView::onDestroy() {
  // A destroy the controller started has already detached the view (CtrlDestroy), so this only
  // reaches the controller when something else destroyed the object, e.g. the scene unloading.
  if (m_ctrl && m_ctrl->CompareView(this)) m_ctrl->DestoryUI();
  m_ctrl = nullptr;
}
