#pragma once
// Rules a text like note paper: a thin line just under every baseline its rectangle can hold,
// spaced by the text's own line pitch, so written lines sit on the rules whatever the font, the
// language or the screen's scale. The rules are drawn behind the text: a "Rules" object made
// beside it, just before it among its siblings, covering the same rectangle. For texts aligned
// to the top. Main thread.
#include <memory>

#include "engine/canvas/text.h"
#include "engine/object/registry.h"
#include "engine/render/sprite.h"

class TextRuledLines : public engine::Behaviour {
 public:
  engine::Color color{0.812f, 0.890f, 0.949f, 1};
  float thickness = 3;
  // How far the rules run past the text's left and right sides.
  engine::Vec2 overhang;
  // The rule's look, tinted by `color` (a plain quad when unset).
  std::shared_ptr<engine::Sprite> sprite;

  // Lays the rules out again when the text's pitch or rectangle has changed.
  void lateUpdate() override;
  // The rules made so far (null before the first layout).
  engine::SceneObject* rules() const { return m_Rules.get(); }

  static void reflect(engine::ClassBuilder<TextRuledLines>& b) {
    b.field("color", &TextRuledLines::color)
        .field("thickness", &TextRuledLines::thickness)
        .field("overhang", &TextRuledLines::overhang)
        .field("sprite", &TextRuledLines::sprite);
  }

 protected:
  // The rules are the text's sibling, so they do not go with it by themselves.
  void onDestroy() override;

 private:
  engine::SceneObject* rulesObject(engine::UIRect& textRect);

  engine::Ref<engine::SceneObject> m_Rules;
  engine::Vec3 m_Built;  // pitch, first baseline and height the rules were laid out for
};
