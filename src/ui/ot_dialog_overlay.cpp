#include "ui/ot_dialog_overlay.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/object/world.h"
#include "ui/ot_dialog_simulated.h"

namespace {

constexpr const char* kRootName = "OTNativeDialogs";
// Above every canvas of the game.
constexpr int kSortingOrder = 32000;
// Laid out for the game's portrait design resolution.
constexpr engine::Vec2 kReference{640, 1136};
constexpr engine::Vec2 kBoxSize{560, 340};
constexpr engine::Vec2 kButtonSize{220, 72};

engine::SceneObject* uiChild(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchorMin,
                             engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size) {
  engine::SceneObject* o = engine::World::get().createObject(name, parent, true);
  engine::UIRect* r = o->rect();
  r->setAnchorMin(anchorMin);
  r->setAnchorMax(anchorMax);
  r->setAnchoredPosition(position);
  r->setSizeDelta(size);
  return o;
}

engine::SceneObject* stretched(engine::SceneObject* parent, const std::string& name) {
  return uiChild(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

void addText(engine::SceneObject* o, const std::string& text, int size, engine::Color color) {
  auto* t = o->addComponent<engine::Text>();
  t->setText(text);
  t->setFontSize(size);
  t->setAlignment(engine::TextAnchor::MiddleCenter);
  t->setColor(color);
  t->setRaycastTarget(false);
}

// A button that answers the dialog (`confirm` picks the answer), drawn in `color` and a little
// darker while pressed. The button's tint sets its image's colour, so the colour goes there.
void addAnswerButton(engine::SceneObject* o, int id, bool confirm, engine::Color color) {
  o->addComponent<engine::Image>();
  auto* button = o->addComponent<engine::Button>();
  const engine::Color darker{color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, color.a};
  button->setColors({color, color, darker, color});
  button->onClick().addListener([id, confirm] {
    if (auto side = OTDialogStandIn::current()) side->answer(id, confirm);
  });
}

void drawDialog(engine::SceneObject* root, const OTSimulatedDialog& d) {
  engine::SceneObject* dim = stretched(root, "Dialog" + std::to_string(d.id));
  addAnswerButton(dim, d.id, false, {0, 0, 0, 0.55f});

  engine::SceneObject* box = uiChild(dim, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kBoxSize);
  box->addComponent<engine::Image>()->setColor({0.97f, 0.97f, 0.97f, 1});
  const engine::Color ink{0.1f, 0.1f, 0.1f, 1};
  addText(uiChild(box, "Title", {0, 1}, {1, 1}, {0, -40}, {-40, 56}), d.title, 30, ink);
  addText(uiChild(box, "Message", {0, 0.5f}, {1, 0.5f}, {0, 20}, {-60, 150}), d.msg, 26, ink);

  // Confirm on the right, close on the left; a single button sits in the middle.
  const bool both = !d.ok.empty() && !d.close.empty();
  auto button = [&](const char* name, const std::string& label, bool confirm, float x) {
    engine::SceneObject* b = uiChild(box, name, {0.5f, 0}, {0.5f, 0}, {x, 56}, kButtonSize);
    addAnswerButton(b, d.id, confirm, confirm ? engine::Color{0.2f, 0.5f, 0.9f, 1} : engine::Color{0.85f, 0.85f, 0.85f, 1});
    addText(stretched(b, "Label"), label, 26, confirm ? engine::Color::white() : ink);
  };
  if (!d.close.empty()) button("Close", d.close, false, both ? -130.0f : 0.0f);
  if (!d.ok.empty()) button("Ok", d.ok, true, both ? 130.0f : 0.0f);
}

// Draws the simulated platform's dialogs under a hidden persistent overlay canvas.
class InGameDialogOverlay : public NativeDialogView {
 public:
  ~InGameDialogOverlay() override {
    if (engine::SceneObject* root = root_.get()) engine::World::get().destroyImmediate(root);
  }
  const char* name() const override { return "simulated"; }
  void sync() override;

 private:
  engine::SceneObject* ensureRoot();

  engine::Ref<engine::SceneObject> root_;
  std::weak_ptr<OTDialogStandIn> drawnFor_;
  unsigned drawnRevision_ = 0;
};

void InGameDialogOverlay::sync() {
  std::shared_ptr<OTDialogStandIn> side = OTDialogStandIn::current();
  const bool sameSide = side && drawnFor_.lock() == side;
  if (sameSide && root_ && side->revision() == drawnRevision_) return;
  if (!side && !root_) return;

  // Rebuilt whole: dialogs are few and change only when one opens or closes.
  if (engine::SceneObject* root = root_.get()) {
    for (std::size_t i = root->childCount(); i-- > 0;) engine::World::get().destroyImmediate(root->child(i));
  }
  drawnFor_ = side;
  if (!side) return;
  drawnRevision_ = side->revision();
  auto open = side->openDialogs();
  if (open.empty()) return;
  engine::SceneObject* root = ensureRoot();
  for (const auto& d : open) drawDialog(root, d);
}

engine::SceneObject* InGameDialogOverlay::ensureRoot() {
  if (engine::SceneObject* root = root_.get()) return root;
  engine::SceneObject* root = engine::World::get().createObject(kRootName, nullptr, true);
  auto* canvas = root->addComponent<engine::Canvas>();
  canvas->setRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->setSortingOrder(kSortingOrder);
  auto* scaler = root->addComponent<engine::CanvasScaler>();
  scaler->setUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution(kReference);
  root->addComponent<engine::GraphicRaycaster>();
  root->setHidden(true);
  root->setPersistent();
  root_ = root;
  return root;
}

}  // namespace

std::unique_ptr<NativeDialogView> createInGameDialogOverlay() { return std::make_unique<InGameDialogOverlay>(); }
