/*
 * Fills the indicator's object with one image child per page and marks the current page by
 * swapping sprites. Build sizes and places the images from defaultState, ShowPage touches just the
 * two whose state changes, and m_prevPage carries the marked index between the two methods. Clicks
 * travel the other way: a child's sibling index serves as the page number passed to the view
 * stored by iPage.
 */
#include "ui/ot_page_indicator.h"

#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/scene/resource_field.h"
#include "ui/ot_event_trigger_listener.h"
#include "ui/ot_page_view.h"

void OTPageIndicator::reflect(engine::ClassBuilder<OTPageIndicator>& b) {
  b.field("defaultState", &OTPageIndicator::defaultState)
      .field("selectedState", &OTPageIndicator::selectedState)
      .field("interactive", &OTPageIndicator::interactive)
      .field("space", &OTPageIndicator::space)
      .field("material", &OTPageIndicator::material)
      .field("m_layer", &OTPageIndicator::m_layer);
}

// IOTPage is not an engine::Object, so the cast crosses to the object side of the same component.
// A page that is no engine::Object is stored as null, and clicks then do nothing.
void OTPageIndicator::iPage(IOTPage* page) { m_IPage = dynamic_cast<engine::Object*>(page); }

void OTPageIndicator::Build(int count) {
  if (!defaultState || !selectedState) return;
  // The sprite's size in world units at 100 pixels a unit.
  m_PageItemWidth = defaultState->bounds().width * 100;
  m_PageItemHeight = defaultState->bounds().height * 100;
  // Distance between the centres of neighbours: a sprite 0.2 units wide gives an item width of 20,
  // and with a space of 10 the step is 30.
  float step = m_PageItemWidth + space;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* dot = engine::World::get().createObject("PageItem", sceneObject(), true);
    auto* image = dot->addComponent<engine::Image>();
    if (interactive)
      OTEventTriggerListener::Get(dot)->OnClick.add(
          OTEventTriggerListener::VoidDelegate1::Bind<&OTPageIndicator::onItemClick>(this));
    // Starting from m_prevPage keeps the row in step with ShowPage, which returns early when asked
    // for the index already marked.
    image->setSprite(i == m_prevPage ? selectedState : defaultState);
    if (material) image->setMaterial(material);
    engine::UIRect* rect = dot->rect();
    rect->setSizeDelta({m_PageItemWidth, m_PageItemHeight});
    rect->setLocalScale({1, 1, 1});
    // Subtracting half the row's length centres it: three dots with a step of 30 land at -30, 0
    // and 30.
    rect->setAnchoredPosition({step * static_cast<float>(i) - step * static_cast<float>(count - 1) * 0.5f, 0});
  }
}

void OTPageIndicator::setDotSprite(int index, const std::shared_ptr<engine::Sprite>& sprite) {
  // A negative index must be caught before the cast, which would turn it into a huge unsigned
  // value.
  engine::SceneObject* dot = index >= 0 ? sceneObject()->child(static_cast<std::size_t>(index)) : nullptr;
  if (auto* image = dot ? dot->getComponent<engine::Image>() : nullptr) image->setSprite(sprite);
}

void OTPageIndicator::ShowPage(int pageIndex) {
  if (pageIndex == m_prevPage) return;
  setDotSprite(m_prevPage, defaultState);
  setDotSprite(pageIndex, selectedState);
  m_prevPage = pageIndex;
}

void OTPageIndicator::onItemClick(engine::SceneObject* go, engine::PointerEventData&) {
  auto* page = dynamic_cast<IOTPage*>(m_IPage.get());
  if (!page || engine::Input::touchCount() > 1) return;
  // Works as long as the dots are the indicator's only children, in page order, since the sibling
  // index is used as the page index.
  page->ShowPage(go->transform()->siblingIndex());
}
