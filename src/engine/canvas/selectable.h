#pragma once
// The base of interactive widgets: interactable flag and a colour tint of the target graphic
// by state (normal, highlighted while the pointer is over it, pressed, disabled). The tint is
// applied at once (no fade), so scripted runs see the final colour the same frame.
#include "engine/canvas/graphic.h"
#include "engine/object/registry.h"
#include "engine/pointer/handlers.h"

namespace engine {

struct ColorBlock {
  Color normal = Color::white();
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Transition { None = 0, ColorTint = 1 };

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  static void reflect(ClassBuilder<Selectable>& b);

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Interactable and active-and-enabled.
  bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void setTargetGraphic(Graphic* g);
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& c);
  Transition transition() const { return transition_; }
  void setTransition(Transition t) { transition_ = t; applyState(); }
  SelectionState currentState() const;

  void onPointerDown(PointerEventData& data) override;
  void onPointerUp(PointerEventData& data) override;
  void onPointerEnter(PointerEventData& data) override;
  void onPointerExit(PointerEventData& data) override;

 protected:
  void awake() override;
  void onEnable() override { applyState(); }
  void onDisable() override;
  void applyState();

  Ref<Graphic> targetGraphic_;
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
};

template <>
struct FieldCodec<ColorBlock> {
  static Status read(const Json& j, ColorBlock& out, FieldContext& ctx);
  static Json write(const ColorBlock& c);
};

}  // namespace engine
