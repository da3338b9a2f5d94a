/*
 * A click and the isDisable setter both end in applyState(), which updates the sprite and then
 * raises onValueChange. An accepted click flips the state and raises onClick last; the setter does
 * nothing when the value is unchanged.
 */
#include "ui/ot_button_toggle.h"

#include "engine/object/scene_object.h"
#include "engine/scene/resource_field.h"

void OTButtonToggle::reflect(engine::ClassBuilder<OTButtonToggle>& b) {
  b.field("BtnAudio", &OTButtonToggle::BtnAudio)
      .field("m_interactable", &OTButtonToggle::m_interactable)
      .field("m_disableSp", &OTButtonToggle::m_disableSp)
      .field("onClick", &OTButtonToggle::onClick)
      .field("onValueChange", &OTButtonToggle::onValueChange)
      .field("m_isDisable", &OTButtonToggle::m_isDisable);
}

engine::Image* OTButtonToggle::image() {
  if (!m_image) m_image = getComponent<engine::Image>();
  return m_image.get();
}

void OTButtonToggle::onPointerClick(engine::PointerEventData& data) {
  if (data.button != engine::InputButton::Left || !m_interactable) return;
  m_isDisable = !m_isDisable;
  applyState();
  onClick.invoke(m_isDisable);
}

void OTButtonToggle::isDisable(bool value) {
  if (value == m_isDisable) return;
  m_isDisable = value;
  applyState();
}

void OTButtonToggle::applyState() {
  // Null takes the override away, so the image's own sprite shows again. Without an image the
  // state still changes and the event is still raised.
  if (engine::Image* img = image()) img->setOverrideSprite(m_isDisable ? m_disableSp : nullptr);
  onValueChange.invoke(m_isDisable);
}
