#pragma once
// The game's event tags on the event bus, with the arguments that travel with each (in order).
// Posters and handlers agree on these strings; the values are what stored data and tools see.
#include "core/event_tag.h"

struct BNEvent {
  // [bool touchEnabled]: false bans the game's touch.
  static inline const OTEventTag GameTouchBan{"GameTouchBan"};
  // []: the level was won or lost; the level scene tears itself down one frame later.
  static inline const OTEventTag GameOver{"GameOver"};
  // [int itemID]
  static inline const OTEventTag PickUpItem{"PickUpItem"};
  // [int itemID, bool wholePile]
  static inline const OTEventTag DeleteItem{"DeleteItem"};
  // []: the OK button of the enlarged item view.
  static inline const OTEventTag BagAddItem{"BagAddItem"};
  // [BagItem*]: the bag item being dragged.
  static inline const OTEventTag BagDragItem{"BagDragItem"};
  // [bool deleteDroppedItem]
  static inline const OTEventTag BagItemDrop{"BagItemDrop"};
  // [int delta] (+1 next, -1 previous) or [int 0, int stage] (an absolute request).
  static inline const OTEventTag ChangeStage{"ChangeStage"};
  // []: the current level was won.
  static inline const OTEventTag LevelWin{"LevelWin"};
  // [int achievementID]
  static inline const OTEventTag Achievement{"Achievement"};
  // []
  static inline const OTEventTag ShowRectADS{"ShowRectADS"};
  // [int code]: -1 one stage, 0 first stage, 1 a middle stage, 2 last stage.
  static inline const OTEventTag BNUI_GameUI_UpdateStageBtn{"BNUI_GameUI_UpdateStageBtn"};
  // [bool visible, int reasonMask] (1 a stage switch, 2 a level's state machine).
  static inline const OTEventTag BNUI_GameUI_VisbleStageBtnBox{"BNUI_GameUI_VisbleStageBtnBox"};
  // [OTUIBaseView*]: the view to adopt under the in-game bar (or the lose panel).
  static inline const OTEventTag BNUI_GameUI_AddChild{"BNUI_GameUI_AddChild"};
  // []: a hint or answer was unlocked.
  static inline const OTEventTag BNUI_GameUI_UpdateTipBtn{"BNUI_GameUI_UpdateTipBtn"};
};
