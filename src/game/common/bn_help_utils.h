#pragma once
// Small shared pieces of the level layer: the language code of the device, the reasons for
// hiding the stage-button box, the drag layer of the in-game bar and starting a state machine
// in a chosen state. Main thread.
#include <string>

#include "engine/object/object.h"
#include "engine/object/transform.h"

namespace engine {
class StateMachineComponent;
}

class BNHelpUtils {
 public:
  // Bits of the in-game bar's hidden-reasons mask: a button-started stage switch is under way;
  // a level's state machine hides the box.
  static constexpr int StageVisbleBox_Switch_Mask = 1;
  static constexpr int StageVisbleBox_Camera_Mask = 2;

  // The in-game bar's root rectangle, where drag images are placed while the bar exists.
  static inline engine::Ref<engine::Transform> ItemDragLayer;

  // The text language of the device: "zh-cn", "zh-hk", "jp", "ko" or "en".
  static std::string SystemLanguage();
  // The same choice for a language code as the platform reports it ("zh-tw", "ja", "fr-ca").
  static std::string LanguageCodeOf(const std::string& platformCode);

  // Switches a running machine to `stateName` now; a machine that has not started yet starts
  // there instead. Nothing for a null component.
  static void ChangeFSMState(engine::StateMachineComponent* fsmComponent, const std::string& stateName);
};
