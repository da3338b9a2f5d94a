/*
 * Reduces a device language code to one of the game's five text languages, and puts a state
 * machine into a named state whether or not it has started.
 */
#include "game/common/bn_help_utils.h"

#include "engine/fsm/state_machine_component.h"
#include "engine/platform/platform.h"

std::string BNHelpUtils::SystemLanguage() { return LanguageCodeOf(engine::platform::systemLanguage()); }

std::string BNHelpUtils::LanguageCodeOf(const std::string& code) {
  // Without a dash find returns npos and substr keeps the whole code, so "ja" and "ja-jp" both
  // give "ja".
  const std::string lang = code.substr(0, code.find('-'));
  if (lang == "zh") {
    // Traditional script by name or by the regions that write it; plain Chinese is simplified.
    if (code.find("hant") != std::string::npos) return "zh-hk";
    if (code == "zh-tw" || code == "zh-hk" || code == "zh-mo") return "zh-hk";
    return "zh-cn";
  }
  if (lang == "ja" || lang == "jp") return "jp";
  if (lang == "ko") return "ko";
  return "en";
}

void BNHelpUtils::ChangeFSMState(engine::StateMachineComponent* fsmComponent, const std::string& stateName) {
  if (!fsmComponent) return;
  engine::StateMachine& machine = fsmComponent->machine();
  if (machine.initialised()) machine.switchState(stateName);
  else machine.setStartState(stateName);
}
