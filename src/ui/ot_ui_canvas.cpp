/*
 * Collects views under one canvas and keeps their sibling order equal to their sorted order. After
 * init, views arrive and leave through the two bus events, whose handlers update m_Views; adding a
 * view also sorts the list and renumbers the siblings. The list holds engine references rather
 * than owning the views, so entries can go dead and are dropped on the next add. The camera is set
 * separately, and the sorting layer is chosen along with it.
 */
#include "ui/ot_ui_canvas.h"

#include <algorithm>
#include <climits>

#include "engine/object/scene_object.h"
#include "engine/scene/project_settings.h"
#include "ui/ot_ui_event.h"

void OTUICanvas::init() {
  if (engine::Canvas* canvas = Canvas()) canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
  auto& bus = OTEventManager::SP();
  // The last argument marks this component as the handlers' owner, which is the key onDestroy uses
  // to remove them.
  bus.AddEvent(OTUIEvent::UIAddCanvas, OTBind(this, &OTUICanvas::onAddUICanvas), this);
  bus.AddEvent(OTUIEvent::UIRemoveCanvas, OTBind(this, &OTUICanvas::onRemoveCanvas), this);
}

void OTUICanvas::onDestroy() {
  // The bus outlives the canvas; its handlers point at this component.
  OTEventManager::SP().RemoveAllEvent(this);
}

engine::Canvas* OTUICanvas::Canvas() {
  // Looked up on first use and again whenever the cached reference has become null.
  if (!m_Canvas) m_Canvas = getComponent<engine::Canvas>();
  return m_Canvas.get();
}

engine::Camera* OTUICanvas::Camera() {
  engine::Canvas* canvas = Canvas();
  return canvas ? canvas->worldCamera() : nullptr;
}

void OTUICanvas::Camera(engine::Camera* camera) {
  engine::Canvas* canvas = Canvas();
  if (!canvas || canvas->worldCamera() == camera) return;
  canvas->setWorldCamera(camera);
  // A layer the project does not define, or the default layer itself, has the value 0.
  const int layer = engine::ProjectSettings::current().sortingLayerIndex(OTUICanavsSortingLayer);
  if (layer > 0) {
    canvas->setSortingLayerName(OTUICanavsSortingLayer);
  } else {
    // On the shared default layer the largest possible order puts the canvas over content with a
    // lower one.
    canvas->setSortingLayerName("Default");
    canvas->setSortingOrder(INT_MAX);
  }
}

// Gives null both when the first argument is not an OTUIBaseView* and when it holds a null
// pointer, so callers need one check.
OTUIBaseView* OTUICanvas::viewOf(const OTEventArgs& args) {
  OTUIBaseView* const* view = OTEventArg<OTUIBaseView*>(args, 0);
  return view ? *view : nullptr;
}

void OTUICanvas::onAddUICanvas(const std::string&, OTEventArgs& args) {
  OTUIBaseView* view = viewOf(args);
  if (!view) return;
  view->transform()->setParent(transform(), false);
  // A view added twice keeps a single entry; the second add just sorts again, which picks up a
  // changed order.
  if (std::find(m_Views.begin(), m_Views.end(), engine::Ref<OTUIBaseView>(view)) == m_Views.end())
    m_Views.emplace_back(view);
  // Views destroyed without going through their controller leave dead handles behind.
  std::erase_if(m_Views, [](const engine::Ref<OTUIBaseView>& v) { return !v; });
  // Dead handles must be gone by now, because the comparison dereferences each entry. The stable
  // sort keeps views of equal order in their existing sequence: orders 5, 1, 5 become 1, 5, 5 with
  // the two fives unswapped.
  std::stable_sort(m_Views.begin(), m_Views.end(), [](const auto& a, const auto& b) { return a->Oder() < b->Oder(); });
  for (std::size_t i = 0; i < m_Views.size(); ++i) m_Views[i]->transform()->setSiblingIndex(static_cast<int>(i));
}

void OTUICanvas::onRemoveCanvas(const std::string&, OTEventArgs& args) {
  OTUIBaseView* view = viewOf(args);
  auto it = std::find(m_Views.begin(), m_Views.end(), engine::Ref<OTUIBaseView>(view));
  // Testing view as well keeps a null argument from erasing an entry whose reference has gone
  // dead.
  if (view && it != m_Views.end()) m_Views.erase(it);
}

std::vector<OTUIBaseView*> OTUICanvas::Views() const {
  std::vector<OTUIBaseView*> out;
  for (auto& v : m_Views)
    if (v) out.push_back(v.get());
  return out;
}
