#pragma once
// A two-state sprite button: a click flips between on (the image's own sprite) and off (the
// disabled sprite shown over it), raising onClick and onValueChange with the new off state.
// Setting the state from code raises only onValueChange. Main thread.
#include <memory>

#include "engine/canvas/image.h"
#include "engine/canvas/ui_event.h"
#include "engine/object/registry.h"
#include "engine/pointer/handlers.h"
#include "engine/sound/audio_clip.h"

class OTButtonToggle : public engine::Behaviour, public engine::PointerClickHandler {
 public:
  // Both events carry the new m_isDisable.
  using SButtonToggleEvent = engine::UIEvent<bool>;

  std::shared_ptr<engine::AudioClip> BtnAudio;  // for the owner to play
  SButtonToggleEvent onClick;
  SButtonToggleEvent onValueChange;

  bool isDisable() const { return m_isDisable; }
  void isDisable(bool value);
  bool Interactable() const { return m_interactable; }
  void Interactable(bool value) { m_interactable = value; }
  // The sprite shown in the off state.
  void disableSprite(std::shared_ptr<engine::Sprite> sprite) { m_disableSp = std::move(sprite); }
  // The image of the same object, looked up once (null when there is none).
  engine::Image* image();

  void onPointerClick(engine::PointerEventData& data) override;

  static void reflect(engine::ClassBuilder<OTButtonToggle>& b);

 private:
  void applyState();

  bool m_interactable = true;
  std::shared_ptr<engine::Sprite> m_disableSp;
  engine::Ref<engine::Image> m_image;
  bool m_isDisable = false;
};
