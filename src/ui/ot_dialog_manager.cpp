/*
 * Shows native dialogs through static Java calls and brings each answer back to the handler of its
 * dialog. The Show methods build a record, and show() files it in _delegates under the id Java
 * returned. OnSubmit and OnCancel, given that id as text, or DissmissDialog, given the number,
 * take the record out and pass the result to onClose, which uses up the handler. The manager
 * creates its own persistent object on the first call of SP().
 */
#include "ui/ot_dialog_manager.h"

#include <charconv>

#include "core/utility.h"
#include "engine/object/world.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/log.h"

using engine::java::JavaClass;
using engine::java::JavaException;

void OTNativeDialog::onClose(bool b) {
  if (!Handle) return;
  // Forgotten before the call, so that a handler that closes the dialog again is not re-entered.
  Handler handle = std::move(Handle);
  // A move need not leave Handle empty; clearing it is what makes the check above stop a second
  // call.
  Handle = nullptr;
  handle(b);
}

void OTNativeDialog::Destroy() {
  // An ID of -1 means the platform never showed this dialog, so there is nothing to dismiss.
  if (ID != -1) OTDialogManager::SP().DissmissDialog(ID);
}

void OTDialogManager::reflect(engine::ClassBuilder<OTDialogManager>& b) {
  b.method("OnSubmit", &OTDialogManager::OnSubmit).method("OnCancel", &OTDialogManager::OnCancel);
}

OTDialogManager& OTDialogManager::SP() {
  if (!_instance) {
    engine::SceneObject* go = engine::World::get().createObject(ObjectName);
    auto* manager = go->addComponent<OTDialogManager>();
    _instance = manager;
    go->setHidden(true);
    manager->_init();
    go->setPersistent();
  }
  return *_instance;
}

void OTDialogManager::_init() {
  if (OTUtility::IsChinese()) {
    DisLable = "您喜欢这个游戏吗？请给这款游戏评分吧！";
    OKLable = "立刻评价";
    CancelLable = "残忍拒绝";
  } else {
    DisLable = "Do you like this game？Please rate this game！";
    OKLable = "OK";
    CancelLable = "Cancel";
  }
  _delegates.clear();
}

// Runs `call` and files the dialog under the id it returns. If the call throws, the dialog is not
// filed and its ID is not set, so no answer can reach its handler, but the caller still gets the
// record back.
std::shared_ptr<OTNativeDialog> OTDialogManager::show(std::shared_ptr<OTNativeDialog> dialog, const char* method,
                                                      const std::function<int()>& call) {
  int id = -1;
  try {
    id = call();
  } catch (const JavaException& e) {
    // Without the platform's dialog the game goes on; the record stays unshown.
    engine::log::error(std::string("OTDialogManager: ") + method + " failed: " + e.what());
    return dialog;
  }
  dialog->ID = id;
  if (!_delegates.emplace(id, dialog).second)
    engine::log::error("OTDialogManager: the platform gave dialog id " + std::to_string(id) + " twice; the answer goes to the first");
  return dialog;
}

std::shared_ptr<OTNativeDialog> OTDialogManager::ShowDialog(const std::string& title, const std::string& msg,
                                                            OTNativeDialog::Handler handle) {
  auto dialog = std::make_shared<OTNativeDialog>(title, msg, "", "", std::move(handle));
  // The lambda can capture by reference because show() calls it before returning.
  return show(dialog, "OTShowDialog", [&] { return JavaClass(JavaClassName).callStatic<int>("OTShowDialog", title, msg); });
}

std::shared_ptr<OTNativeDialog> OTDialogManager::ShowDialogClose(const std::string& title, const std::string& msg,
                                                                 const std::string& close, OTNativeDialog::Handler handle) {
  auto dialog = std::make_shared<OTNativeDialog>(title, msg, "", close, std::move(handle));
  return show(dialog, "OTShowDialogClose", [&] {
    return JavaClass(JavaClassName).callStatic<int>("OTShowDialogClose", title, msg, close);
  });
}

std::shared_ptr<OTNativeDialog> OTDialogManager::ShowDialogOK(const std::string& title, const std::string& msg,
                                                              const std::string& ok, const std::string& close,
                                                              OTNativeDialog::Handler handle) {
  auto dialog = std::make_shared<OTNativeDialog>(title, msg, ok, close, std::move(handle));
  return show(dialog, "OTShowDialogOK", [&] {
    return JavaClass(JavaClassName).callStatic<int>("OTShowDialogOK", title, msg, ok, close);
  });
}

// Counts as a refusal: the handler gets false. A failed Java call is only logged, and the record
// is still removed and its handler still told.
void OTDialogManager::DissmissDialog(int id) {
  try {
    JavaClass(JavaClassName).callStatic<void>("OTDissmissDialog", id);
  } catch (const JavaException& e) {
    engine::log::error(std::string("OTDialogManager: OTDissmissDialog failed: ") + e.what());
  }
  auto it = _delegates.find(id);
  if (it == _delegates.end()) {
    engine::log::info("undefined id:" + std::to_string(id));
    return;
  }
  // Removed before the handler runs: a handler that opens a new dialog may get the same id.
  auto dialog = it->second;
  _delegates.erase(it);
  dialog->onClose(false);
}

void OTDialogManager::OnSubmit(std::string idStr) { answer(idStr, true); }
void OTDialogManager::OnCancel(std::string idStr) { answer(idStr, false); }

void OTDialogManager::answer(const std::string& idStr, bool b) {
  int id = 0;
  auto [end, error] = std::from_chars(idStr.data(), idStr.data() + idStr.size(), id);
  // The whole text must be a number that fits an int: "12" looks up dialog 12, while "12a", an
  // empty text or a number too large counts as an unknown id.
  auto it = (error == std::errc() && end == idStr.data() + idStr.size()) ? _delegates.find(id) : _delegates.end();
  if (it == _delegates.end()) {
    engine::log::info("undefined id:" + idStr);
    return;
  }
  // This copy keeps the record alive through onClose after the map has let go of it, even if the
  // caller kept no pointer. A second answer for the same id then finds nothing and is only logged.
  auto dialog = it->second;
  _delegates.erase(it);
  dialog->onClose(b);
}

