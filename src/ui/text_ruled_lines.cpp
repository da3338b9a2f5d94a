/*
 * Keeps a set of thin images lined up with the baselines of a text. Every late update compares the
 * text's current metrics with those of the last layout, and only a difference destroys the old
 * rules and makes new ones. The container is a sibling of the text, so this component also has to
 * destroy it.
 */
#include "ui/text_ruled_lines.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_layout.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"

void TextRuledLines::lateUpdate() {
  engine::Text* text = getComponent<engine::Text>();
  engine::UIRect* rect = sceneObject()->rect();
  if (!text || !rect || !sceneObject()->parent()) {
    engine::log::warning("TextRuledLines on '" + objectName() + "' needs a Text on a UI object with a parent");
    setEnabled(false);
    return;
  }
  // The three values that decide the layout are packed together for one comparison. A change of
  // colour, thickness, sprite or overhang alone does not trigger a new layout.
  const engine::Vec3 wanted{text->linePitch(), text->firstBaseline(), engine::rectSize(*rect).y};
  // A pitch of zero or less must stop here, because the loop below would never end.
  if (wanted.x <= 0 || (m_Rules && wanted == m_Built)) return;
  m_Built = wanted;
  engine::SceneObject* rules = rulesObject(*rect);
  // Counting down keeps the remaining indices valid while children go.
  for (std::size_t i = rules->childCount(); i-- > 0;) engine::destroyImmediate(rules->child(i));
  // One rule for every baseline inside the rectangle, its top a unit under the baseline.
  for (float baseline = wanted.y; baseline <= wanted.z; baseline += wanted.x) {
    engine::SceneObject* rule = engine::World::get().createObject("Rule", rules, true);
    engine::UIRect* r = rule->rect();
    r->setAnchorMin({0, 1});
    r->setAnchorMax({1, 1});
    r->setPivot({0.5f, 1});
    // With first baseline 30, pitch 40 and height 120, the rules' tops lie at -31, -71 and -111.
    r->setAnchoredPosition({0, -(baseline + 1)});
    r->setSizeDelta({0, thickness});
    auto* image = rule->addComponent<engine::Image>();
    image->setSprite(sprite);
    image->setColor(color);
    image->setRaycastTarget(false);
  }
}

engine::SceneObject* TextRuledLines::rulesObject(engine::UIRect& textRect) {
  if (!m_Rules) {
    // Just before the text among its siblings, so it is drawn first.
    m_Rules = engine::World::get().createObject("Rules", sceneObject()->parent(), true);
    // Taking the text's own index pushes the text one place later.
    m_Rules->transform()->setSiblingIndex(transform()->siblingIndex());
  }
  // The text's rectangle widened by the overhang.
  engine::UIRect* r = m_Rules->rect();
  r->setAnchorMin(textRect.anchorMin());
  r->setAnchorMax(textRect.anchorMax());
  r->setPivot(textRect.pivot());
  // For a centred pivot, overhang 10 left and 4 right widens by 14 and shifts by -3, giving edges
  // at -10 and +4.
  r->setAnchoredPosition(textRect.anchoredPosition() + engine::Vec2{(overhang.y - overhang.x) / 2, 0});
  r->setSizeDelta(textRect.sizeDelta() + engine::Vec2{overhang.x + overhang.y, 0});
  return m_Rules.get();
}

void TextRuledLines::onDestroy() {
  if (engine::SceneObject* rules = m_Rules.get()) engine::destroy(rules);
}
