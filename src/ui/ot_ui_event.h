#pragma once
// The UI event tags. Screens are opened, fed, hidden and destroyed only by posting these on the
// event bus with the screen's UI id (a boxed int) as the first argument.
#include <optional>
#include <string>
#include <string_view>

#include "core/event_manager.h"

struct OTUIEvent {
  static inline const OTEventTag UICreate{"OTUICreate"};          // [id]
  static inline const OTEventTag UIShow{"OTUIShow"};              // [id]
  static inline const OTEventTag UIHide{"OTUIHide"};              // [id]
  static inline const OTEventTag UIDestory{"OTUIDestory"};        // [id]
  static inline const OTEventTag UIDestoryAll{"UIDestoryAll"};    // []
  static inline const OTEventTag UIAddCanvas{"OTUIAddCanvas"};    // [OTUIBaseView*]
  static inline const OTEventTag UIRemoveCanvas{"UIRemoveCanvas"};  // [OTUIBaseView*]
  static inline const OTEventTag UIUserData{"OTUIUserData"};      // [id, data]
};

// Posts a UI event with one UI id on the bus of the run.
inline void OTPostUIEvent(OTEventTag tag, int uiId) {
  OTEventArgs args{uiId};
  OTEventManager::SP().ExecuteEvent(tag, args);
}
inline void OTPostUIEvent(std::string_view tag, int uiId) {
  if (auto interned = OTEventTag::Find(tag)) OTPostUIEvent(*interned, uiId);
}

// The UI id in the first argument, or nullopt when the post carries none (or not an int).
std::optional<int> OTUIEventId(const OTEventArgs& args);
