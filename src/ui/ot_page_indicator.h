#pragma once
// The row of dots under a page view: one image per page, centred on the indicator, the current
// page's dot drawn with `selectedState`. Tapping a dot (when `interactive`) shows its page on the
// view that registered itself through iPage. The indicator's children must be exactly its dots.
// Main thread.
#include <memory>

#include "engine/object/registry.h"
#include "engine/object/transform.h"
#include "engine/pointer/event_data.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

class IOTPage;

class OTPageIndicator : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Sprite> defaultState;
  std::shared_ptr<engine::Sprite> selectedState;
  bool interactive = true;
  float space = 0;  // gap between dots
  std::shared_ptr<engine::Material> material;

  // Adds `count` dots (again on every call: building twice adds a second row).
  void Build(int count);
  // Draws the dot of `pageIndex` as current.
  void ShowPage(int pageIndex);
  // The view a tapped dot drives; it must be a component (it is forgotten when destroyed).
  void iPage(IOTPage* page);

  float pageItemWidth() const { return m_PageItemWidth; }
  float pageItemHeight() const { return m_PageItemHeight; }

  static void reflect(engine::ClassBuilder<OTPageIndicator>& b);

 private:
  void onItemClick(engine::SceneObject* go, engine::PointerEventData& eventData);
  void setDotSprite(int index, const std::shared_ptr<engine::Sprite>& sprite);

  float m_PageItemWidth = 0;
  float m_PageItemHeight = 0;
  int m_prevPage = 0;
  engine::Ref<engine::UIRect> m_layer;  // unused; kept for stored layouts
  engine::Ref<engine::Object> m_IPage;
};
