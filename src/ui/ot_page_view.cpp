/*
 * Moves a scroll view's content between pages, one child of the content per page. GotoPage sets
 * m_currentPage and the target m_end, and lateUpdate then glides the content there frame by frame.
 * During a drag m_drag hands the movement to ScrollRect; onEndDrag decides whether the page turns,
 * and either way the glide takes over. Init must run before paging, because it counts the pages
 * and places the content; rebuild does this once when autoInit is set.
 */
#include "ui/ot_page_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_layout.h"
#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "engine/runtime/time.h"
#include "ui/ot_page_indicator.h"

void OTPageView::reflect(engine::ClassBuilder<OTPageView>& b) {
  b.field("pageIndicator", &OTPageView::pageIndicator)
      .field("pageDamp", &OTPageView::pageDamp)
      .field("dragEnableOutSide", &OTPageView::dragEnableOutSide)
      .field("autoInit", &OTPageView::autoInit)
      .field("onScrollOver", &OTPageView::onScrollOver)
      .field("onPageChange", &OTPageView::onPageChange)
      .method("NextPage", &OTPageView::NextPage)
      .method("PrevPage", &OTPageView::PrevPage)
      .method<int>("ShowPage", &OTPageView::ShowPage);
}

namespace {
bool moreThanOneTouch() { return engine::Input::touchCount() > 1; }
// Seconds since start-up that pause with the game but not with its time scale.
double now() { return engine::Time::unscaledTime(); }
}  // namespace

// Negating the page's own anchored position brings it to the origin: a page at x = 640 is shown
// with the content at x = -640. An index with no child gives the zero vector.
engine::Vec2 OTPageView::pagePosition(int index) const {
  engine::SceneObject* page = content() ? content()->sceneObject()->child(static_cast<std::size_t>(index)) : nullptr;
  engine::UIRect* rect = page ? page->rect() : nullptr;
  return rect ? -rect->anchoredPosition() : engine::Vec2{};
}

OTPageView* OTPageView::Init(int page) {
  engine::UIRect* c = content();
  if (!c) {
    engine::log::warning("OTPageView '" + objectName() + "' has no content");
    return this;
  }
  // The content is anchored by its left edge, or by its top edge when only vertical scrolling is
  // on, so that page offsets count from the first page.
  if (horizontal()) c->setPivot({0, 0.5f});
  else if (vertical()) c->setPivot({0.5f, 1});
  // Index of the last page, so empty content gives -1. The max with 0 below keeps the clamp's
  // upper bound from falling under its lower one.
  m_totalPage = static_cast<int>(c->sceneObject()->childCount()) - 1;
  m_currentPage = std::clamp(page, 0, std::max(m_totalPage, 0));
  m_end = pagePosition(m_currentPage);
  setContentAnchoredPosition(m_end);
  if (pageIndicator) {
    pageIndicator->iPage(this);
    pageIndicator->Build(m_totalPage + 1);
    pageIndicator->ShowPage(m_currentPage);
  }
  return this;
}

void OTPageView::rebuild(engine::CanvasUpdate stage) {
  // Only the post-layout stage reaches the scroll view: the pages' sizes are final there.
  if (stage != engine::CanvasUpdate::PostLayout) return;
  ScrollRect::rebuild(stage);
  // Cleared before Init so that later layout passes do not throw the player back to page 0.
  if (autoInit) {
    autoInit = false;
    Init(0);
  }
}

void OTPageView::GotoPage(int pageIndex, bool anim) {
  // Done before the early returns, so that lateUpdate stops following the drag even when the page
  // stays the same.
  m_drag = false;
  if (pageIndex == m_currentPage) return;  // a glide under way continues
  if (pageIndex < 0 || pageIndex > m_totalPage) {
    engine::log::error("OTPageView '" + objectName() + "': no page " + std::to_string(pageIndex) + " (last is " +
                       std::to_string(m_totalPage) + ")");
    return;
  }
  m_currentPage = pageIndex;
  m_end = pagePosition(pageIndex);
  _enableUpdate = true;
  onPageChange.invoke();
  // Reads m_currentPage after the event, so if a listener has already turned to another page the
  // indicator shows that one.
  if (pageIndicator) pageIndicator->ShowPage(m_currentPage);
  // A jump switches the glide off again, so lateUpdate does not raise onScrollOver for it.
  if (!anim) {
    _enableUpdate = false;
    setContentAnchoredPosition(m_end);
  }
}

void OTPageView::turnBy(int step) {
  // Steps past either end are dropped here quietly; passed on, they would make GotoPage log an
  // error.
  int target = m_currentPage + step;
  if (target >= 0 && target <= m_totalPage) GotoPage(target, true);
}

void OTPageView::NextPage() { turnBy(1); }
void OTPageView::PrevPage() { turnBy(-1); }

bool OTPageView::graphicTakesPointer() const {
  auto* graphic = getComponent<engine::Graphic>();
  return graphic && graphic->raycastTarget();
}

void OTPageView::onBeginDrag(engine::PointerEventData& data) {
  if (moreThanOneTouch() || !graphicTakesPointer() || data.button != engine::InputButton::Left) return;
  // The glide is enabled from the start but waits while m_drag is set. Once the drag ends, the
  // content returns to m_end even if no page was turned.
  m_drag = _enableUpdate = m_isIn = true;
  m_contentPos = content() ? content()->anchoredPosition() : engine::Vec2{};
  m_dragTime = now();
  ScrollRect::onBeginDrag(data);
}

void OTPageView::onDrag(engine::PointerEventData& data) {
  // With dragEnableOutSide off, leaving the view clears m_isIn and the content stops following the
  // pointer until a new drag begins.
  if (moreThanOneTouch() || (!dragEnableOutSide && !m_isIn)) return;
  m_dragEventData = data;
  if (graphicTakesPointer()) ScrollRect::onDrag(data);
}

void OTPageView::onEndDrag(engine::PointerEventData& data) {
  // A drag ends once, by end-drag or by pointer-up, whichever comes first.
  if (!graphicTakesPointer() || data.button != engine::InputButton::Left || !m_drag) return;
  m_drag = false;
  ScrollRect::onEndDrag(data);

  bool alongX = horizontal();
  float moved = alongX ? data.position.x - data.pressPosition.x : data.position.y - data.pressPosition.y;
  // Moving the pointer towards +x shows the page on the left; towards +y the page below.
  int towardsPositive = alongX ? -1 : 1;
  // A swipe of 80 pixels in 0.1 s counts as quick, however little the content has moved. On a
  // horizontal view, +80 calls turnBy(-1) and shows the previous page.
  if (std::fabs(moved) > kQuickSwipePixels && now() - m_dragTime < kQuickSwipeSeconds) {
    if (moved >= 0.5f) turnBy(towardsPositive);
    else if (moved <= -0.5f) turnBy(-towardsPositive);
    return;
  }
  engine::UIRect* view = viewport();
  if (!content() || !view) return;
  // Slow drags are judged by the content's travel since onBeginDrag, not the pointer's. With a
  // viewport 600 wide, a shift of -320 passes the half of 300 and turns to the next page; -200
  // does not.
  engine::Vec2 shift = content()->anchoredPosition() - m_contentPos;
  float contentMoved = alongX ? shift.x : shift.y;
  float half = (alongX ? engine::rectSize(*view).x : engine::rectSize(*view).y) * 0.5f;
  if (contentMoved > half) turnBy(towardsPositive);
  else if (contentMoved < -half) turnBy(-towardsPositive);
  // Otherwise the glide switched on at the begin of the drag brings the current page back.
}

void OTPageView::lateUpdate() {
  if (m_drag) {
    ScrollRect::lateUpdate();
    return;
  }
  if (!_enableUpdate || !content()) return;
  engine::Vec2 pos = content()->anchoredPosition();
  float gap;
  if (horizontal()) gap = std::fabs(pos.x - m_end.x);
  else if (vertical()) gap = std::fabs(pos.y - m_end.y);
  else return;
  // With pageDamp at 0.2 a gap of 100 shrinks to 80, then 64. A fraction never closes the gap
  // completely, so the last unit is covered in one step.
  if (gap > 1) {
    // A fixed fraction per frame: the glide is quicker at higher frame rates.
    setContentAnchoredPosition(pos + (m_end - pos) * pageDamp);
    return;
  }
  setContentAnchoredPosition(m_end);
  // Switched off before the event, so that a listener may call GotoPage and start a new glide
  // without having it cancelled here.
  _enableUpdate = false;
  onScrollOver.invoke();
}

void OTPageView::onApplicationFocus(bool focused) {
  if (focused) return;
  m_isIn = false;
  // Losing focus may mean no end-drag arrives, so the last drag data ends the drag instead. The
  // data is not cleared afterwards; onEndDrag ignores it when m_drag is off.
  if (m_dragEventData) {
    engine::PointerEventData data = *m_dragEventData;
    onEndDrag(data);
  }
}
