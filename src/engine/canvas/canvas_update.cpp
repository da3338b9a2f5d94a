/*
 * Holds the queue of elements waiting for a rebuild and works through it once per pass, after
 * laying out the canvases. Registering only queues an element; performUpdate() does the work.
 */
#include "engine/canvas/canvas_update.h"

#include <algorithm>

#include "engine/canvas/canvas.h"

namespace engine {
namespace {

struct Entry {
  LayoutRebuildElement* element;
  // Tells whether the element still exists before its raw pointer is used; an element that is not
  // an Object gets a null one and is skipped.
  Ref<Object> life;
};
std::vector<Entry>& queue() {
  static std::vector<Entry> q;
  return q;
}

}  // namespace

void CanvasUpdateRegistry::registerForLayoutRebuild(LayoutRebuildElement* element) {
  if (!element || isRegistered(element)) return;
  queue().push_back({element, Ref<Object>(dynamic_cast<Object*>(element))});
}

bool CanvasUpdateRegistry::isRegistered(const LayoutRebuildElement* element) {
  return std::any_of(queue().begin(), queue().end(), [&](const Entry& e) { return e.element == element; });
}

void CanvasUpdateRegistry::performUpdate() {
  // Iterates over a copy, since layout could change the list of enabled canvases.
  for (Canvas* c : std::vector<Canvas*>(Canvas::all())) c->updateLayout();
  if (queue().empty()) return;
  // Elements registering during the pass wait for the next one.
  std::vector<Entry> pass;
  pass.swap(queue());
  // Stages are the outer loop, so the whole pass finishes Layout before any element sees
  // PostLayout.
  for (int stage = 0; stage <= static_cast<int>(CanvasUpdate::LatePreRender); ++stage)
    for (auto& e : pass)
      if (e.life) e.element->rebuild(static_cast<CanvasUpdate>(stage));
  for (auto& e : pass)
    if (e.life) e.element->layoutComplete();
}

}  // namespace engine
