/*
 * Applies one grey flag to whichever material the image currently uses; that material comes from
 * awake or from getModifiedMaterial.
 */
#include "ui/ot_image_gray.h"

#include "engine/object/scene_object.h"
#include "ui/ot_ui_material.h"

void OTImageGray::reflect(engine::ClassBuilder<OTImageGray>& b) {
  b.field("m_IsGray", &OTImageGray::m_IsGray).field("m_image", &OTImageGray::m_image);
}

void OTImageGray::awake() {
  if (m_image) return;
  m_image = getComponent<engine::Image>();
  if (!m_image) return;
  m_Material = otui::createDefaultMaterial();
  m_image->setMaterial(m_Material);
  applyGray();
}

std::shared_ptr<engine::Material> OTImageGray::getModifiedMaterial(std::shared_ptr<engine::Material> baseMaterial) {
  // The material handed in may differ from the one made in awake, so it is remembered here for
  // later IsGray calls to change.
  m_Material = baseMaterial;
  applyGray();
  return baseMaterial;
}

void OTImageGray::IsGray(bool value) {
  if (value == m_IsGray) return;
  m_IsGray = value;
  applyGray();
  if (m_image) m_image->setMaterialDirty();
}

void OTImageGray::applyGray() {
  if (m_image) otui::setGrey(m_Material.get(), m_IsGray);
}
