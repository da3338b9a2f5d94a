/*
 * Keeps the list of open dialogs behind the Java class's four static methods, each registered
 * under its Java name and signature. The three show calls differ only in which labels they fill in
 * before going through show. A dialog leaves the list either through dismiss, which sends nothing,
 * or through answer, which reports to the scene. Every change happens under the lock and raises
 * the revision.
 */
#include "ui/ot_dialog_simulated.h"

#include <algorithm>

#include "ui/ot_dialog_manager.h"

using namespace engine::java;

namespace {

const std::string& text(const JavaValue& v) { return std::get<std::string>(v); }

}  // namespace

OTDialogStandIn::OTDialogStandIn() : SimulatedClass(OTDialogManager::JavaClassName) {
  staticMethod("OTShowDialog", "(Ljava/lang/String;Ljava/lang/String;)I",
               [this](JavaArgs& a) { return JavaValue(show({0, text(a[0]), text(a[1]), "", ""})); });
  // The third argument is the close label, so it goes into the record's last field and ok stays
  // empty.
  staticMethod("OTShowDialogClose", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I",
               [this](JavaArgs& a) { return JavaValue(show({0, text(a[0]), text(a[1]), "", text(a[2])})); });
  staticMethod("OTShowDialogOK", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I",
               [this](JavaArgs& a) { return JavaValue(show({0, text(a[0]), text(a[1]), text(a[2]), text(a[3])})); });
  staticMethod("OTDissmissDialog", "(I)V", [this](JavaArgs& a) {
    dismiss(std::get<std::int32_t>(a[0]));
    return JavaValue();
  });
}

std::shared_ptr<OTDialogStandIn> OTDialogStandIn::current() {
  SimulatedBackend* backend = simulatedBackend();
  return backend ? std::dynamic_pointer_cast<OTDialogStandIn>(backend->standIn(OTDialogManager::JavaClassName)) : nullptr;
}

std::vector<OTSimulatedDialog> OTDialogStandIn::openDialogs() const {
  std::lock_guard guard(lock_);
  return open_;
}

unsigned OTDialogStandIn::revision() const {
  std::lock_guard guard(lock_);
  return revision_;
}

int OTDialogStandIn::show(OTSimulatedDialog dialog) {
  std::lock_guard guard(lock_);
  // Ids only grow, so they stay unique among the open dialogs for the whole run.
  dialog.id = nextId_++;
  open_.push_back(std::move(dialog));
  ++revision_;
  return open_.back().id;
}

void OTDialogStandIn::dismiss(int id) {
  std::lock_guard guard(lock_);
  auto removed = std::erase_if(open_, [id](const OTSimulatedDialog& d) { return d.id == id; });
  if (removed) ++revision_;
}

bool OTDialogStandIn::answer(int id, bool confirm) {
  {
    // The lock covers only the removal and is released before the message is sent, so the mutex,
    // which is not recursive, is never held during the send. Removing first also makes the answer
    // single: a second tap on the same dialog finds nothing and returns false.
    std::lock_guard guard(lock_);
    if (std::erase_if(open_, [id](const OTSimulatedDialog& d) { return d.id == id; }) == 0) return false;
    ++revision_;
  }
  sendMessageToScene(OTDialogManager::ObjectName, confirm ? "OnSubmit" : "OnCancel", std::to_string(id));
  return true;
}
