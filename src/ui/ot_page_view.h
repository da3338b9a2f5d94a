#pragma once
// A paged scroll view: the content holds one child per page; the player swipes page by page and
// the view always comes to rest exactly on a page, gliding there by `pageDamp` of the remaining
// distance each frame. A quick swipe (over 50 pixels in under 0.2 s) turns the page; a slower
// drag turns it once the content has moved more than half the viewport. Wheel scrolling is off.
// Main thread.
#include <optional>

#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/ui_event.h"
#include "engine/object/registry.h"
#include "engine/pointer/handlers.h"

class OTPageIndicator;

// What a page indicator drives.
class IOTPage {
 public:
  virtual ~IOTPage() = default;
  virtual void ShowPage(int index) = 0;
};

class OTPageView : public engine::ScrollRect,
                   public IOTPage,
                   public engine::PointerUpHandler,
                   public engine::PointerExitHandler {
 public:
  static constexpr float kQuickSwipePixels = 50;
  static constexpr float kQuickSwipeSeconds = 0.2f;

  engine::Ref<OTPageIndicator> pageIndicator;
  float pageDamp = 0.2f;
  bool dragEnableOutSide = true;
  bool autoInit = true;
  engine::UIEvent<> onScrollOver;  // the content came to rest on the target page
  engine::UIEvent<> onPageChange;  // the current page changed

  // The last page's index (page count - 1), and the current page's.
  int totalPage() const { return m_totalPage; }
  int currentPage() const { return m_currentPage; }

  // Lays out the pages and shows `page` at once (clamped to the pages there are).
  OTPageView* Init(int page);
  // Makes pageIndex current, gliding when `anim`, else jumping. Indexes outside the pages are
  // refused (logged).
  void GotoPage(int pageIndex, bool anim);
  void ShowPage(int index) override { GotoPage(index, true); }
  void NextPage();
  void PrevPage();
  bool HasNextPage() const { return m_currentPage < m_totalPage; }
  bool HasPrevPage() const { return m_currentPage > 0; }

  bool dragging() const { return m_drag; }
  bool gliding() const { return _enableUpdate && !m_drag; }

  void onBeginDrag(engine::PointerEventData& data) override;
  void onDrag(engine::PointerEventData& data) override;
  void onEndDrag(engine::PointerEventData& data) override;
  void onPointerUp(engine::PointerEventData& data) override { onEndDrag(data); }
  void onPointerExit(engine::PointerEventData&) override { m_isIn = false; }
  void onScroll(engine::PointerEventData&) override {}
  void onApplicationFocus(bool focused) override;
  void lateUpdate() override;
  void rebuild(engine::CanvasUpdate stage) override;

  static void reflect(engine::ClassBuilder<OTPageView>& b);

 private:
  // The view's own graphic exists and takes the pointer.
  bool graphicTakesPointer() const;
  // The content position that shows page `index`.
  engine::Vec2 pagePosition(int index) const;
  void turnBy(int step);

  double m_dragTime = 0;
  bool m_drag = false;
  engine::Vec2 m_end;
  int m_totalPage = 0;
  int m_currentPage = 0;
  bool _enableUpdate = false;
  engine::Vec2 m_contentPos;
  // A copy: the input module may discard its own data before focus is lost.
  std::optional<engine::PointerEventData> m_dragEventData;
  bool m_isIn = false;
};
