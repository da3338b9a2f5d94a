#pragma once
// Draws the simulated platform dialogs in game, over everything: a dimmed screen and a box with
// the title, the message and the buttons in the labels given. The confirm button answers
// "submit", the close button and a tap beside the box answer "cancel", as a phone's dialog does.
// The objects live under the hidden persistent UI object "OTNativeDialogs":
//   OTNativeDialogs/Dialog<id>            the dimmed screen (a tap cancels)
//   OTNativeDialogs/Dialog<id>/Box        Title, Message, Ok (confirm), Close (cancel)
// Main thread.
#include <memory>

#include "ui/ot_native_dialogs.h"

// The "simulated" view of ot_native_dialogs.h; it needs the canvas layer. Destroying it takes
// the drawn dialogs away.
std::unique_ptr<NativeDialogView> createInGameDialogOverlay();
