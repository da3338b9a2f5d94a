/*
 * Tracks whether a control is usable, pressed or hovered, and tints a target graphic to match.
 * Pointer events and setters change the flags or colours, then the state is derived afresh and its
 * colour applied, so no separate state is stored that could drift from the flags. The colour set
 * is also read from and written to JSON here.
 */
#include "engine/canvas/selectable.h"

#include "engine/object/scene_object.h"

namespace engine {

// States absent from the object keep the colours already in `out`. An unknown key or a bad colour
// stops the read, and colours stored before that remain changed.
Status FieldCodec<ColorBlock>::read(const Json& j, ColorBlock& out, FieldContext& ctx) {
  if (!j.is_object()) return ctx.error("expected {\"normal\": colour, \"pressed\": colour, ...}");
  for (auto it = j.begin(); it != j.end(); ++it) {
    FieldContext::Scope scope(ctx, it.key());
    Color* slot = it.key() == "normal"        ? &out.normal
                  : it.key() == "highlighted" ? &out.highlighted
                  : it.key() == "pressed"     ? &out.pressed
                  : it.key() == "disabled"    ? &out.disabled
                                              : nullptr;
    if (!slot) return ctx.error("unknown colour state \"" + it.key() + "\"");
    if (auto s = FieldCodec<Color>::read(it.value(), *slot, ctx); !s) return s;
  }
  return Status::success();
}

Json FieldCodec<ColorBlock>::write(const ColorBlock& c) {
  return Json{{"normal", FieldCodec<Color>::write(c.normal)},
              {"highlighted", FieldCodec<Color>::write(c.highlighted)},
              {"pressed", FieldCodec<Color>::write(c.pressed)},
              {"disabled", FieldCodec<Color>::write(c.disabled)}};
}

void Selectable::reflect(ClassBuilder<Selectable>& b) {
  b.property("interactable", &Selectable::setInteractable, &Selectable::interactable)
      .field("targetGraphic", &Selectable::targetGraphic_)
      .field("transition", &Selectable::transition_)
      .field("colors", &Selectable::colors_);
}

void Selectable::awake() {
  // A graphic assigned earlier wins; the object's own one is only the fallback.
  if (!targetGraphic_) targetGraphic_ = getComponent<Graphic>();
}

void Selectable::setInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  // Forgetting the press keeps the control from coming back pressed. pointerInside_ is kept, so it
  // can come back highlighted.
  if (!on) pointerDown_ = false;
  applyState();
}

void Selectable::setTargetGraphic(Graphic* g) {
  // The former graphic keeps the last colour it was given.
  targetGraphic_ = g;
  applyState();
}

void Selectable::setColors(const ColorBlock& c) {
  colors_ = c;
  applyState();
}

SelectionState Selectable::currentState() const {
  // The order is the priority: a press outranks hovering, so a control held down while the pointer
  // leaves stays Pressed until the release.
  if (!interactable_) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::applyState() {
  Graphic* g = targetGraphic_.get();
  if (!g || transition_ != Transition::ColorTint) return;
  switch (currentState()) {
    case SelectionState::Normal: g->setColor(colors_.normal); break;
    case SelectionState::Highlighted: g->setColor(colors_.highlighted); break;
    case SelectionState::Pressed: g->setColor(colors_.pressed); break;
    case SelectionState::Disabled: g->setColor(colors_.disabled); break;
  }
}

void Selectable::onDisable() {
  // Both flags go, so the tint becomes normal, or disabled if the control is not interactable.
  pointerDown_ = pointerInside_ = false;
  applyState();
}

void Selectable::onPointerDown(PointerEventData& data) {
  if (data.button != InputButton::Left || !isInteractable()) return;
  pointerDown_ = true;
  applyState();
}
void Selectable::onPointerUp(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  // Unlike the press, the release does not ask whether the control is interactable, so a press
  // cannot linger.
  pointerDown_ = false;
  applyState();
}
void Selectable::onPointerEnter(PointerEventData&) {
  // Recorded even while not interactable, where the disabled colour still takes precedence.
  pointerInside_ = true;
  applyState();
}
void Selectable::onPointerExit(PointerEventData&) {
  pointerInside_ = false;
  applyState();
}

}  // namespace engine
