#pragma once
// Underlines the text on the same object: a child text of underscores, as wide as the text, drawn
// in the same style and transparent to the pointer. It also gives the object's event trigger a
// click entry, so the text takes clicks like a link. Main thread.
#include "engine/canvas/event_trigger.h"
#include "engine/canvas/text.h"
#include "engine/object/registry.h"

class TextUnderLine : public engine::Behaviour {
 public:
  static constexpr const char* kUnderscore = "_";

  void start() override;
  // The underline made at start (null before).
  engine::Text* underline() const { return m_underline.get(); }
  // How many underscores cover a text of `textWidth` when one is `underscoreWidth` wide (at least 1).
  static int underscoreCount(float textWidth, float underscoreWidth);

  static void reflect(engine::ClassBuilder<TextUnderLine>&) {}

 private:
  // The click entry does nothing itself; it makes the text a click target.
  static void TriggerCallBack(engine::BaseEventData&) {}

  engine::Ref<engine::Text> txt;
  engine::Ref<engine::EventTrigger> mEventTrigger;
  engine::Ref<engine::Text> m_underline;
};
