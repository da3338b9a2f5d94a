/*
 * Turns pointer events into a pressed scale, a click event and a long-press event. onPointerDown
 * and onPointerUp keep m_isDown, which onLoop reads each time the scheduler runs it; enabling adds
 * that loop when long press is on, and disabling removes it. The three pointer handlers share one
 * test, reacts(), for the button and the interactable state.
 */
#include "ui/ot_button_scale.h"

#include "core/schedule.h"
#include "engine/object/scene_object.h"
#include "engine/scene/resource_field.h"
#include "ui/ot_ui_material.h"

void OTButtonScale::reflect(engine::ClassBuilder<OTButtonScale>& b) {
  b.field("scale", &OTButtonScale::scale)
      .field("BtnAudio", &OTButtonScale::BtnAudio)
      .field("LongAudio", &OTButtonScale::LongAudio)
      .field("m_isLongPress", &OTButtonScale::m_isLongPress)
      .field("onClick", &OTButtonScale::onClick)
      .field("onLongPress", &OTButtonScale::onLongPress)
      .field("m_image", &OTButtonScale::m_image)
      .field("m_Interactable", &OTButtonScale::m_Interactable);
}

void OTButtonScale::awake() {
  // An image that is already set, such as one loaded through the reflected field, keeps the
  // material it has.
  if (m_image) return;
  m_image = getComponent<engine::Image>();
  if (m_image) m_image->setMaterial(otui::createDefaultMaterial());
}

void OTButtonScale::onEnable() {
  m_isDown = false;
  if (m_isLongPress)
    OTSchedule::SP().AddScheduleEntry(OTLoopHandler::Bind<&OTButtonScale::onLoop>(this), this,
                                      OTSchedule::DEFAULT_PRIORITY, false);
}

void OTButtonScale::onDisable() {
  // A press cut short by disabling must not go on raising onLongPress later.
  m_isDown = false;
  // Removed whatever m_isLongPress says now: it may have been cleared since the entry was added,
  // and the entry must not outlive the button.
  OTSchedule::SP().RemoveSchedule(OTLoopHandler::Bind<&OTButtonScale::onLoop>(this), this);
}

bool OTButtonScale::reacts(const engine::PointerEventData& data) const {
  return data.button == engine::InputButton::Left && m_Interactable;
}

void OTButtonScale::onPointerDown(engine::PointerEventData& data) {
  if (!reacts(data)) return;
  transform()->setLocalScale({scale, scale, 1});
  m_isDown = true;
}

void OTButtonScale::onPointerUp(engine::PointerEventData& data) {
  if (!reacts(data)) return;
  transform()->setLocalScale({1, 1, 1});
  m_isDown = false;
}

void OTButtonScale::onPointerClick(engine::PointerEventData& data) {
  if (reacts(data)) onClick.invoke();
}

// No hold time is measured: a press that lasts 30 runs of the loop raises onLongPress 30 times,
// starting with the first.
void OTButtonScale::onLoop(float) {
  if (m_isDown) onLongPress.invoke();
}

void OTButtonScale::interactable(bool value) {
  if (value == m_Interactable) return;
  m_Interactable = value;
  if (!m_image) return;
  otui::setGrey(m_image->material().get(), !value);
  // The grey setting changes the material in place, so the image has to be told about it.
  m_image->setMaterialDirty();
}
