#pragma once
// The phone's own message dialogs: OTDialogManager asks the platform's Java dialog class to open
// a dialog (a title, a message, one or two buttons), keeps its record under the id the platform
// gave it, and calls the record's handler once with the player's answer (true: confirm, false:
// cancel or dismissed by the game). Answers arrive as messages "OnSubmit"/"OnCancel" with the id
// as text, sent by the Java side to the scene object named "OTDialogManager".
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/registry.h"

// One dialog's record.
class OTNativeDialog {
 public:
  using Handler = std::function<void(bool)>;

  OTNativeDialog(std::string title, std::string msg, std::string ok, std::string close, Handler handle)
      : Title(std::move(title)), Msg(std::move(msg)), Close(std::move(close)), Ok(std::move(ok)), Handle(std::move(handle)) {}

  // The platform's id; -1 until the dialog is shown (and when showing failed).
  int ID = -1;
  std::string Title;
  std::string Msg;
  std::string Close;
  std::string Ok;
  // Called at most once with the answer, then forgotten.
  Handler Handle;

  void onClose(bool b);
  // Closes the dialog from the game side; nothing for a dialog that was never shown.
  void Destroy();
};

class OTDialogManager : public engine::Behaviour {
 public:
  // The Java class that opens the dialogs.
  static constexpr const char* JavaClassName = "com.pelorin.otnative.dialog.OTDialogManager";
  // The scene object (and thus the name) Java addresses its answers to.
  static constexpr const char* ObjectName = "OTDialogManager";

  static void reflect(engine::ClassBuilder<OTDialogManager>& b);

  // The manager, created on first use on its own hidden object that survives scene loads (and
  // created again if that object was destroyed).
  static OTDialogManager& SP();
  // Does nothing; calling it through SP() creates the manager early.
  void Init() {}

  // Labels of a rating prompt, chosen by the system language; nothing here reads them.
  std::string DisLable;
  std::string OKLable;
  std::string CancelLable;

  // Each returns the dialog's record; its ID stays -1 when the platform could not open it
  // (logged), and its handler is then never called.
  std::shared_ptr<OTNativeDialog> ShowDialog(const std::string& title, const std::string& msg, OTNativeDialog::Handler handle);
  std::shared_ptr<OTNativeDialog> ShowDialogClose(const std::string& title, const std::string& msg,
                                                  const std::string& close, OTNativeDialog::Handler handle);
  std::shared_ptr<OTNativeDialog> ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                                               const std::string& close, OTNativeDialog::Handler handle);
  // Closes the dialog on the platform and answers false to its handler.
  void DissmissDialog(int id);

  // The platform's answers (messages by name); an unknown or unreadable id is logged.
  void OnSubmit(std::string idStr);
  void OnCancel(std::string idStr);

  // Dialogs open now, by id.
  const std::map<int, std::shared_ptr<OTNativeDialog>>& OpenDialogs() const { return _delegates; }

 private:
  void _init();
  std::shared_ptr<OTNativeDialog> show(std::shared_ptr<OTNativeDialog> dialog, const char* method,
                                       const std::function<int()>& call);
  void answer(const std::string& idStr, bool b);

  static inline engine::Ref<OTDialogManager> _instance;
  std::map<int, std::shared_ptr<OTNativeDialog>> _delegates;
};
