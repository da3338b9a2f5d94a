#pragma once
// Draws the simulated platform dialogs in game, over everything: a dimmed screen and a box with
// the title, the message and the buttons in the labels given. The confirm button answers
// "submit", the close button and a tap beside the box answer "cancel", as a phone's dialog does.
// The objects live under the hidden persistent UI object "OTNativeDialogs":
//   OTNativeDialogs/Dialog<id>            the dimmed screen (a tap cancels)
//   OTNativeDialogs/Dialog<id>/Box        Title, Message, Ok (confirm), Close (cancel)
// Main thread.

// Start-up, after installCanvas(): keeps the drawn dialogs in step with the simulated platform
// dialogs at the start of every frame. Calling it again does nothing.
void installNativeDialogOverlay();

// Brings the drawing up to date now (the frame hook calls it; tests may too).
void syncNativeDialogOverlay();
