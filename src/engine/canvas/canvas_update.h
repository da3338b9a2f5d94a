#pragma once
// The layout rebuild stages. Components that need work after the layout of a frame register
// for a rebuild; once per frame (before drawing, and in headless runs too) every registered
// element gets rebuild() for each stage in order, then layoutComplete(). The post-layout stage
// is where a component reads final sizes (a scroll view its bounds, a page view its pages).
// Registration lasts one pass; register again to be rebuilt again. Main thread.
#include <vector>

#include "engine/object/object.h"

namespace engine {

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

class LayoutRebuildElement {
 public:
  virtual ~LayoutRebuildElement() = default;
  virtual void rebuild(CanvasUpdate stage) = 0;
  virtual void layoutComplete() {}
};

class CanvasUpdateRegistry {
 public:
  // `element` must also be an engine::Object (a component); a destroyed one is skipped.
  static void registerForLayoutRebuild(LayoutRebuildElement* element);
  static bool isRegistered(const LayoutRebuildElement* element);
  // Lays out every canvas and runs the stages for what is registered; again in the same frame
  // does nothing unless something registered since.
  static void performUpdate();
};

}  // namespace engine
