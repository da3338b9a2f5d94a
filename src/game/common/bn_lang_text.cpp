/*
 * Picks the text once, on waking, and writes it into the sibling Text; without that component it
 * logs the object's path and stops.
 */
#include "game/common/bn_lang_text.h"

#include "data/hint_cfg.h"
#include "engine/canvas/text.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "game/common/bn_help_utils.h"

void BNLangText::awake() {
  auto* text = getComponent<engine::Text>();
  if (!text) {
    engine::log::warning(sceneObject()->path() + ": BNLangText needs a Text on the same object");
    return;
  }
  text->setText(OTLangText(LangTxt, BNHelpUtils::SystemLanguage()));
}
