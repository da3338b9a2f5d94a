#pragma once
// Switches the image on the same object between its colours and grey, through the grey keyword
// of the material it draws with. The image gets a material of its own when the component is
// created, so greying one image leaves the others alone. Main thread.
#include <memory>

#include "engine/canvas/image.h"
#include "engine/canvas/ui_mesh.h"
#include "engine/object/registry.h"

class OTImageGray : public engine::Behaviour, public engine::MaterialModifier {
 public:
  bool IsGray() const { return m_IsGray; }
  void IsGray(bool value);

  // The graphic asks for the material to draw with: the grey state is put on it.
  std::shared_ptr<engine::Material> getModifiedMaterial(std::shared_ptr<engine::Material> baseMaterial) override;

  static void reflect(engine::ClassBuilder<OTImageGray>& b);

 protected:
  void awake() override;

 private:
  void applyGray();

  bool m_IsGray = false;
  engine::Ref<engine::Image> m_image;
  std::shared_ptr<engine::Material> m_Material;
};
