#pragma once
// The simulated platform dialog class "com.pelorin.otnative.dialog.OTDialogManager" for machines
// without the phone's Java side. It keeps the open dialogs as the phone would (ids unique among
// open dialogs), draws them in game over everything (OTDialogOverlay), and answers the player's
// choice the way the phone does: a message "OnSubmit" or "OnCancel" with the id as text to the
// scene object "OTDialogManager", delivered at the start of the next frame.
//
//   OTShowDialog(String title, String msg) -> int            no button: a tap beside it cancels
//   OTShowDialogClose(String, String, String close) -> int    one button: cancel
//   OTShowDialogOK(String, String, String ok, String close) -> int   confirm and cancel
//   OTDissmissDialog(int id)                                  closes without an answer
//
// Its calls may come from any thread; the overlay reads it on the main thread.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/java/simulated/simulated_backend.h"

struct OTSimulatedDialog {
  int id = 0;
  std::string title;
  std::string msg;
  std::string ok;     // empty: no confirm button
  std::string close;  // empty: no close button
};

class OTDialogStandIn : public engine::java::SimulatedClass {
 public:
  OTDialogStandIn();

  // The stand-in of the current simulated backend; nullptr with another backend.
  static std::shared_ptr<OTDialogStandIn> current();

  // Oldest first (the newest is drawn on top).
  std::vector<OTSimulatedDialog> openDialogs() const;
  // Counts every change of the open dialogs, so a view knows when to redraw.
  unsigned revision() const;

  // The player's choice: closes the dialog and sends its answer. False when it is not open.
  bool answer(int id, bool confirm);

 private:
  int show(OTSimulatedDialog dialog);
  void dismiss(int id);

  mutable std::mutex lock_;
  std::vector<OTSimulatedDialog> open_;
  int nextId_ = 1;
  unsigned revision_ = 0;
};
