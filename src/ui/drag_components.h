#pragma once
// The pieces that start drags and show them: DragComponent hands a gesture to the IDrag next to
// it, ScrollRectDragComponent lets an entry of a scroll list scroll the list until the pointer
// has moved far enough vertically and then pulls the entry out as a drag, and UIDragEntry is a
// drag visual on a canvas that follows the pointer. Main thread.
#include "engine/canvas/scroll_rect.h"
#include "engine/object/registry.h"
#include "engine/pointer/handlers.h"
#include "ui/drag_manager.h"

class DragComponent : public engine::Behaviour {
 public:
  void start() override;
  // Starts the drag of the IDrag next to this component and makes it the manager's drag.
  virtual void startDrag();

  IDrag* dragSource() const { return dynamic_cast<IDrag*>(m_IDrag.get()); }

  static void reflect(engine::ClassBuilder<DragComponent>&) {}

 private:
  engine::Ref<engine::Object> m_IDrag;  // the component implementing IDrag
};

class ScrollRectDragComponent : public DragComponent,
                                public engine::BeginDragHandler,
                                public engine::DragHandler,
                                public engine::EndDragHandler {
 public:
  float m_Threshold = 55;  // screen pixels of vertical movement that pull the entry out

  void start() override;
  void onBeginDrag(engine::PointerEventData& data) override;
  void onDrag(engine::PointerEventData& data) override;
  void onEndDrag(engine::PointerEventData& data) override;

  engine::ScrollRect* scrollRect() const { return m_ScrollRect.get(); }

  static void reflect(engine::ClassBuilder<ScrollRectDragComponent>& b) {
    b.field("m_Threshold", &ScrollRectDragComponent::m_Threshold);
  }

 private:
  engine::Ref<engine::ScrollRect> m_ScrollRect;
  float m_OffsetNum = 0;  // the pointer's vertical screen position when the drag began
};

// A drag visual under a UI rectangle: it is placed where the pointer is, in its parent's space.
class UIDragEntry : public DragEntryComponent {
 public:
  void MovePosition(engine::Camera* camera, engine::Vec3 mousePosition) override;

  engine::Vec2 position() const { return m_Pos; }

  static void reflect(engine::ClassBuilder<UIDragEntry>&) {}

 private:
  engine::Vec2 m_Pos;
};
