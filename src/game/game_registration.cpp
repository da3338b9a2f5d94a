/*
 * Ties the game's C++ classes to the strings that name them: each registerClass call pairs a type
 * with its own name and the name of its base. registerGameLibrary is the way in; it brings in the
 * director and state-machine layers, then runs three local functions for screens, stages with the
 * bag, and state actions, and ends with the script commands. The strings are typed by hand beside
 * the type, so renaming a class or changing its base in C++ means changing them here too.
 */
#include "game/game_registration.h"

#include "core/director/director_registration.h"
#include "core/director/ot_launch_app.h"
#include "engine/fsm/fsm_registration.h"
#include "engine/object/registry.h"
#include "game/actions/bn_animator_actions.h"
#include "game/actions/bn_audio_actions.h"
#include "game/actions/bn_fsm_actions.h"
#include "game/actions/bn_fsm_controller.h"
#include "game/actions/bn_game_end_actions.h"
#include "game/actions/bn_object_actions.h"
#include "game/actions/bn_shake.h"
#include "game/actions/bn_touch_actions.h"
#include "game/bag/bag_item.h"
#include "game/bag/bag_item_panel.h"
#include "game/bag/bag_panel.h"
#include "game/bag/bag_slot_row.h"
#include "game/bag/bn_bag_actions.h"
#include "game/bag/bn_item_drag_entry.h"
#include "game/bag/bn_item_drag_trigger.h"
#include "game/bag/bn_item_drop.h"
#include "game/bag/hide_drag_panel.h"
#include "game/common/bn_lang_text.h"
#include "game/flow/launch.h"
#include "game/flow/level_scene.h"
#include "game/flow/script_commands.h"
#include "game/hints/answer_panel.h"
#include "game/hints/tip_panel.h"
#include "game/screens/game_lose_panel.h"
#include "game/screens/game_ui.h"
#include "game/screens/game_ui_level_txt.h"
#include "game/screens/game_win_panel.h"
#include "game/screens/guide_panel.h"
#include "game/screens/set_up_panel.h"
#include "game/stages/bn_stage_actions.h"
#include "game/stages/bn_stage_transition.h"
#include "game/stages/change_btn_img.h"

namespace {

using engine::registerClass;

// Panels name OTUIBaseView as their base, while plain components such as LevelScene and
// GameUILevelTxt name Behaviour. A new entry has to give the base its class derives from in C++.
void registerFlowAndScreens() {
  // Launch goes in through registerModuleClass, which takes a module name ahead of the class name.
  // Both come from constants on Launch itself, so they are changed there and not here.
  registerModuleClass<Launch>(Launch::AssemblyName, Launch::ClassName, "OTLaunchApp");
  registerClass<LevelScene>("LevelScene", "Behaviour");
  registerClass<BNLangText>("BNLangText", "Behaviour");
  registerClass<GameUI>("GameUI", "OTUIBaseView");
  registerClass<GameUILevelTxt>("GameUILevelTxt", "Behaviour");
  registerClass<GameWinPanel>("GameWinPanel", "OTUIBaseView");
  registerClass<GameLosePanel>("GameLosePanel", "OTUIBaseView");
  registerClass<GuidePanel>("GuidePanel", "OTUIBaseView");
  registerClass<SetUpPanel>("SetUpPanel", "OTUIBaseView");
  registerClass<TipPanel>("TipPanel", "OTUIBaseView");
  registerClass<AnswerPanel>("AnswerPanel", "OTUIBaseView");
}

void registerStagesAndBag() {
  // The base stands ahead of the two transitions that name it; BNItemDragTriggerBase and
  // BNItemDragTriggerAnimate below keep the same order.
  registerClass<BNStageTransitionBase>("BNStageTransitionBase", "Behaviour");
  registerClass<BNStageTransitionDefault>("BNStageTransitionDefault", "BNStageTransitionBase");
  registerClass<BNStageTransitionStateMachine>("BNStageTransitionStateMachine", "BNStageTransitionBase");
  registerClass<ChangeBtnImg>("ChangeBtnImg", "Behaviour");
  registerClass<BagPanel>("BagPanel", "OTUIBaseView");
  registerClass<BagItemPanel>("BagItemPanel", "OTUIBaseView");
  registerClass<BagSlotRow>("BagSlotRow", "Behaviour");
  registerClass<BagItem>("BagItem", "Behaviour");
  registerClass<HideDragPanel>("HideDragPanel", "Behaviour");
  // Dragging and dropping build on UIDragEntry here and DropComponent below, not directly on
  // Behaviour like most of this group.
  registerClass<BNItemDragEntry>("BNItemDragEntry", "UIDragEntry");
  registerClass<BNItemDragTriggerBase>("BNItemDragTriggerBase", "Behaviour");
  registerClass<BNItemDragTriggerAnimate>("BNItemDragTriggerAnimate", "BNItemDragTriggerBase");
  registerClass<BNItemDropComponent>("BNItemDropComponent", "DropComponent");
}

// The game's state actions, named in the levels' state machines.
void registerStateActions() {
  // The controller is the one entry here based on Behaviour; the others are FsmStateAction types.
  registerClass<BNFsmController>("BNFsmController", "Behaviour");
  registerClass<BNInitState>("BNInitState", "FsmStateAction");
  registerClass<BNFsmChangeState>("BNFsmChangeState", "FsmStateAction");
  registerClass<BNAnimatorEventToState>("BNAnimatorEventToState", "FsmStateAction");
  registerClass<BNAnimatorPlay>("BNAnimatorPlay", "FsmStateAction");
  registerClass<BNAnimatorStop>("BNAnimatorStop", "FsmStateAction");
  registerClass<BNAnimatorStopStart>("BNAnimatorStopStart", "FsmStateAction");
  registerClass<BNAudioPlay>("BNAudioPlay", "FsmStateAction");
  registerClass<BNAudioIDPlay>("BNAudioIDPlay", "FsmStateAction");
  registerClass<BNAudioStop>("BNAudioStop", "FsmStateAction");
  registerClass<BNAudioIDStop>("BNAudioIDStop", "FsmStateAction");
  registerClass<BNClickEvent>("BNClickEvent", "FsmStateAction");
  registerClass<BNTouchBan>("BNTouchBan", "FsmStateAction");
  registerClass<BNAchievement>("BNAchievement", "FsmStateAction");
  registerClass<BNDestroySelf>("BNDestroySelf", "FsmStateAction");
  registerClass<BNVector2Distance>("BNVector2Distance", "FsmStateAction");
  registerClass<BNShake>("BNShake", "FsmStateAction");
  registerClass<BNGameWin>("BNGameWin", "FsmStateAction");
  registerClass<BNGameLose>("BNGameLose", "FsmStateAction");
  registerClass<BNSetStage>("BNSetStage", "FsmStateAction");
  registerClass<BNCameraVisbleStageBox>("BNCameraVisbleStageBox", "FsmStateAction");
  registerClass<BNPickUpItem>("BNPickUpItem", "FsmStateAction");
  registerClass<BNDeleteBagItem>("BNDeleteBagItem", "FsmStateAction");
  // Not to be confused with BNItemDropComponent above: this name belongs to a state action, that
  // one to a DropComponent, so the two strings are not interchangeable.
  registerClass<BNItemDrop>("BNItemDrop", "FsmStateAction");
}

}  // namespace

void registerGameLibrary() {
  // The two lower layers go in before the game's own classes, which build on them; keep new game
  // registrations below these calls.
  registerDirectorLibrary();
  engine::registerFsmLibrary();
  registerFlowAndScreens();
  registerStagesAndBag();
  registerStateActions();
  registerGameScriptCommands();
}
