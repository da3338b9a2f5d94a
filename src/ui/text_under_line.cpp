/*
 * Builds the underline once, at start: a child text takes over the style, measures a single
 * underscore, then repeats it to match the text's preferred width. Later changes to the text or
 * its style are not followed.
 */
#include "ui/text_under_line.h"

#include <cmath>
#include <string>

#include "engine/canvas/rect_layout.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"

// Rounds to the nearest count, so a text 203 wide with underscores 20 wide gets 10. An underscore
// without width gives 1 instead of a division by zero.
int TextUnderLine::underscoreCount(float textWidth, float underscoreWidth) {
  if (underscoreWidth <= 0) return 1;
  int n = static_cast<int>(std::lround(textWidth / underscoreWidth));
  return n > 1 ? n : 1;
}

void TextUnderLine::start() {
  txt = getComponent<engine::Text>();
  mEventTrigger = getComponent<engine::EventTrigger>();
  engine::UIRect* rect = sceneObject()->rect();
  if (!txt || !rect) {
    engine::log::warning("TextUnderLine on '" + objectName() + "' needs a Text on a UI object");
    return;
  }

  // The copy keeps the text's rectangle and look; it carries no underline of its own.
  engine::SceneObject* copy = engine::World::get().createObject(objectName(), sceneObject(), true);
  // Placed on the text's pivot with the text's size and pivot, so it lies exactly over it.
  engine::UIRect* copyRect = copy->rect();
  // Both anchors meet in one point, so the size delta below is the full size rather than an
  // addition to the parent's.
  copyRect->setAnchorMin(rect->pivot());
  copyRect->setAnchorMax(rect->pivot());
  copyRect->setPivot(rect->pivot());
  copyRect->setSizeDelta(engine::rectSize(*rect));
  copyRect->setAnchoredPosition({0, 0});
  copyRect->setLocalPosition({0, 0, 0});

  engine::Text* line = copy->addComponent<engine::Text>();
  line->setFontSize(txt->fontSize());
  line->setAlignment(txt->alignment());
  line->setLineSpacing(txt->lineSpacing());
  line->setHorizontalOverflow(txt->horizontalOverflow());
  line->setColor(txt->color());
  line->setMaterial(txt->material());
  line->setRaycastTarget(false);
  // One underscore is set after the style is copied, so that its measured width is the one the
  // finished line will have.
  line->setText(kUnderscore);

  int n = underscoreCount(txt->preferredWidth(), line->preferredWidth());
  line->setText(std::string(static_cast<std::size_t>(n), '_'));
  m_underline = line;

  if (mEventTrigger)
    mEventTrigger->addListener(engine::EventTriggerType::PointerClick, &TextUnderLine::TriggerCallBack);
}
