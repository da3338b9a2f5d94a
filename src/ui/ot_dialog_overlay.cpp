#include "ui/ot_dialog_overlay.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/object/world.h"
#include "ui/ot_dialog_simulated.h"
#include "ui/ot_drawn_ui.h"

namespace {

constexpr const char* kRootName = "OTNativeDialogs";
// Above every canvas of the game.
constexpr int kSortingOrder = 32000;
constexpr engine::Vec2 kBoxSize{560, 340};
constexpr engine::Vec2 kButtonSize{220, 72};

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
  engine::SceneObject* dim = OTDrawnStretched(root, "Dialog" + std::to_string(d.id));
  addAnswerButton(dim, d.id, false, {0, 0, 0, 0.55f});

  engine::SceneObject* box = OTDrawnChild(dim, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kBoxSize);
  box->addComponent<engine::Image>()->setColor({0.97f, 0.97f, 0.97f, 1});
  const engine::Color ink{0.1f, 0.1f, 0.1f, 1};
  OTDrawnText(OTDrawnChild(box, "Title", {0, 1}, {1, 1}, {0, -40}, {-40, 56}), d.title, 30, ink);
  OTDrawnText(OTDrawnChild(box, "Message", {0, 0.5f}, {1, 0.5f}, {0, 20}, {-60, 150}), d.msg, 26, ink);

  // Confirm on the right, close on the left; a single button sits in the middle.
  const bool both = !d.ok.empty() && !d.close.empty();
  auto button = [&](const char* name, const std::string& label, bool confirm, float x) {
    engine::SceneObject* b = OTDrawnChild(box, name, {0.5f, 0}, {0.5f, 0}, {x, 56}, kButtonSize);
    addAnswerButton(b, d.id, confirm, confirm ? engine::Color{0.2f, 0.5f, 0.9f, 1} : engine::Color{0.85f, 0.85f, 0.85f, 1});
    OTDrawnText(OTDrawnStretched(b, "Label"), label, 26, confirm ? engine::Color::white() : ink);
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
  engine::SceneObject* root = OTDrawnOverlayRoot(kRootName, kSortingOrder);
  root_ = root;
  return root;
}

}  // namespace

std::unique_ptr<NativeDialogView> createInGameDialogOverlay() { return std::make_unique<InGameDialogOverlay>(); }
