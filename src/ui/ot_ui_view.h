#pragma once
// The base of every view: the behaviour component on the root of a UI's scene object. It knows
// its controller (until the controller lets go of it) and reports its own destruction to it, so
// a view destroyed with its scene leaves the controller Unloaded. Main thread.
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "ui/ot_ui_vo.h"

class OTUIBaseCtrl;

class OTUIBaseView : public engine::Behaviour {
 public:
  // Joins the view to its controller and copies the id and order of the descriptor.
  void Init(OTUIBaseCtrl* ctrl, const OTUIVo& vo);

  // A view that has no parent yet (just instantiated) asks the UI canvas to take it; one that
  // has a place is activated. Views that attach themselves elsewhere override this.
  virtual void Show();
  virtual void Hide();
  // Asks the UI manager to hide this UI.
  virtual void CloseView();
  // The controller lets go of the view (before it destroys the view's object).
  void CtrlDestroy() { m_ctrl = nullptr; }

  int Oder() const { return m_Oder; }
  int UIID() const { return m_uiID; }
  OTUIBaseCtrl* Ctrl() const { return m_ctrl; }

  static void reflect(engine::ClassBuilder<OTUIBaseView>& b) { b.method("CloseView", &OTUIBaseView::CloseView); }

 protected:
  void onDestroy() override;

  int m_uiID = 0;
  OTUIBaseCtrl* m_ctrl = nullptr;  // controllers live for the whole run
  int m_Oder = 0;
};
