#pragma once
// The enlarged item view: the item just picked up (or made) in an animated frame over a dimmed
// screen, with an OK button that puts it into the bag. It opens inside the current in-game
// screen (the bar, or the lose panel after a loss) rather than on the UI canvas, and goes with
// it. Main thread.
#include <memory>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/object/registry.h"
#include "engine/scene/resource_field.h"
#include "engine/sound/audio_clip.h"
#include "ui/ot_ui_view.h"

class BagItemPanel : public OTUIBaseView {
 public:
  engine::Ref<engine::UIRect> box;  // the animated frame
  engine::Ref<engine::Image> itemImg;
  engine::Ref<engine::Button> okBtn;
  std::shared_ptr<engine::AudioClip> audioClip;     // played when the view opens
  std::shared_ptr<engine::AudioClip> audioClipBtn;  // played on OK

  // Shown where it already is; the first time, the in-game screen is asked to adopt it
  // (BNUI_GameUI_AddChild).
  void Show() override;

  static void reflect(engine::ClassBuilder<BagItemPanel>& b) {
    b.field("box", &BagItemPanel::box)
        .field("itemImg", &BagItemPanel::itemImg)
        .field("okBtn", &BagItemPanel::okBtn)
        .field("audioClip", &BagItemPanel::audioClip)
        .field("audioClipBtn", &BagItemPanel::audioClipBtn);
  }
};
