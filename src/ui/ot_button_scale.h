#pragma once
// A button that grows while pressed and fires on release (a click), optionally raising
// onLongPress every frame while held, and shows grey while not interactable. Only the primary
// button counts. Main thread.
#include <memory>

#include "engine/canvas/image.h"
#include "engine/canvas/ui_event.h"
#include "engine/object/registry.h"
#include "engine/pointer/handlers.h"
#include "engine/sound/audio_clip.h"

class OTButtonScale : public engine::Behaviour,
                      public engine::PointerClickHandler,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler {
 public:
  float scale = 1.1f;  // local scale while pressed
  // Sounds for the screen that owns the button to play; the button plays none itself.
  std::shared_ptr<engine::AudioClip> BtnAudio;
  std::shared_ptr<engine::AudioClip> LongAudio;
  engine::UIEvent<> onClick;
  engine::UIEvent<> onLongPress;

  bool interactable() const { return m_Interactable; }
  // Not interactable: down, up and click are ignored and the image turns grey.
  void interactable(bool value);
  // Read at the next enable or disable.
  bool isLongPress() const { return m_isLongPress; }
  void isLongPress(bool value) { m_isLongPress = value; }
  bool isDown() const { return m_isDown; }
  engine::Image* image() const { return m_image.get(); }

  void onPointerDown(engine::PointerEventData& data) override;
  void onPointerUp(engine::PointerEventData& data) override;
  void onPointerClick(engine::PointerEventData& data) override;
  // Every frame while registered with the scheduler.
  void onLoop(float dlt);

  static void reflect(engine::ClassBuilder<OTButtonScale>& b);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool reacts(const engine::PointerEventData& data) const;

  bool m_isLongPress = false;
  engine::Ref<engine::Image> m_image;
  bool m_Interactable = true;
  bool m_isDown = false;
};
