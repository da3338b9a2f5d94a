#pragma once
// The UI manager: controllers registered under UI ids, driven by the UI events of OTUIEvent.
// It owns the controllers for the whole run. Main thread.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/event_manager.h"
#include "core/singleton.h"
#include "ui/ot_ui_ctrl.h"

class OTUIMananger : public OTSingleton<OTUIMananger> {
 public:
  // Adds the controller under the id. An id already registered is refused (logged) and the
  // first controller stays; the refused one is discarded. True when registered.
  bool RegisterUICtrl(int uiName, std::unique_ptr<OTUIBaseCtrl> ctrl);
  // Destroys the controller's view (DestoryUI) and forgets the controller; unknown ids do nothing.
  void RemoveUICtrl(int uiName);
  // Removes every controller, newest first (tests and shutdown).
  void RemoveAllUICtrl();
  // The registered controller, or nullptr.
  OTUIBaseCtrl* GetUICtrl(int uiName) const;

 private:
  friend class OTSingleton<OTUIMananger>;
  OTUIMananger();

  void _onCreateUI(const std::string& tag, OTEventArgs& args);
  void _onShowUI(const std::string& tag, OTEventArgs& args);
  void _onHideUI(const std::string& tag, OTEventArgs& args);
  void _onDestroyUI(const std::string& tag, OTEventArgs& args);
  void _onDestroyUIAll(const std::string& tag, OTEventArgs& args);
  void _onUserData(const std::string& tag, OTEventArgs& args);
  OTUIBaseCtrl* ctrlOf(const OTEventArgs& args) const;

  // In registration order, which UIDestoryAll follows.
  std::vector<std::pair<int, std::unique_ptr<OTUIBaseCtrl>>> m_UIDics;
};
