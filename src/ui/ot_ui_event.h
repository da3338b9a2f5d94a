#pragma once
// The UI event tags. Screens are opened, fed, hidden and destroyed only by posting these on the
// event bus with the screen's UI id (a boxed int) as the first argument.
#include <optional>
#include <string>
#include <string_view>

#include "core/event_manager.h"

struct OTUIEvent {
  static inline const std::string UICreate = "OTUICreate";          // [id]
  static inline const std::string UIShow = "OTUIShow";              // [id]
  static inline const std::string UIHide = "OTUIHide";              // [id]
  static inline const std::string UIDestory = "OTUIDestory";        // [id]
  static inline const std::string UIDestoryAll = "UIDestoryAll";    // []
  static inline const std::string UIAddCanvas = "OTUIAddCanvas";    // [OTUIBaseView*]
  static inline const std::string UIRemoveCanvas = "UIRemoveCanvas";  // [OTUIBaseView*]
  static inline const std::string UIUserData = "OTUIUserData";      // [id, data]
};

// Posts a UI event with one UI id on the bus of the run.
inline void OTPostUIEvent(std::string_view tag, int uiId) {
  OTEventArgs args{uiId};
  OTEventManager::SP().ExecuteEvent(tag, args);
}

// The UI id in the first argument, or nullopt when the post carries none (or not an int).
std::optional<int> OTUIEventId(const OTEventArgs& args);
