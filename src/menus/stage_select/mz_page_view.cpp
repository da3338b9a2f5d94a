/*
 * Snaps a scroll view to whole pages. On start it works out the scroll position of each page and
 * shows the saved one. The end of a drag picks a page, saves it and sets up a slide, which
 * lateUpdate then runs from where the scroll stood to the page's position.
 */
#include "menus/stage_select/mz_page_view.h"

#include <algorithm>
#include <cmath>

#include "data/user_data_manager.h"
#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "engine/runtime/time.h"

std::vector<float> MZPageView::PagePositions(int pages) {
  std::vector<float> positions;
  // Positions run from 0 to 1: five pages give 0, 0.25, 0.5, 0.75 and 1. A single page gets 0,
  // which avoids dividing by zero.
  for (int i = 0; i < pages; ++i)
    positions.push_back(pages > 1 ? static_cast<float>(i) / static_cast<float>(pages - 1) : 0.0f);
  return positions;
}

void MZPageView::start() {
  int pages = cotent ? static_cast<int>(cotent->childCount()) : 0;
  mHoriNormalizedList = PagePositions(pages);
  mRect = getComponent<engine::ScrollRect>();
  if (!mRect || pages == 0) {
    engine::log::error("MZPageView " + sceneObject()->path() + ": needs a ScrollRect on its object and pages in cotent");
    mHoriNormalizedList.clear();
    return;
  }
  // The saved page comes from a file: a page the content no longer has shows the nearest one.
  mCurrentPage = std::clamp(BNUserDataManager::SP().GetPageNum(), 0, lastPage());
  showPosition(mHoriNormalizedList[static_cast<std::size_t>(mCurrentPage)]);
  SetTogglePage(mCurrentPage);
}

void MZPageView::onBeginDrag(engine::PointerEventData& data) {
  mIsDrag = true;
  mStartPosX = data.position.x;
}

void MZPageView::onEndDrag(engine::PointerEventData& data) {
  // The list is also empty when start found no ScrollRect, so this test covers the uses of mRect
  // below.
  if (mHoriNormalizedList.empty()) return;
  float moved = data.position.x - mStartPosX;
  int page = mCurrentPage;
  // A drag to the right goes back a page and one to the left goes forward, stopping at the ends. A
  // shorter drag keeps the page, and the slide returns to it.
  if (std::fabs(moved) >= mMaxOffsetX) page = moved > 0 ? std::max(page - 1, 0) : std::min(page + 1, lastPage());
  mCurrentPage = page;
  BNUserDataManager::SP().SetPageNum(page);
  mTargetDragHorizontal = mHoriNormalizedList[static_cast<std::size_t>(page)];
  mCurrentDragHorizontal = mRect->horizontalNormalizedPosition();
  mRect->stopMovement();
  mIsDrag = false;
  mIsMove = true;
  percent = 0;
  SetTogglePage(page);
}

void MZPageView::lateUpdate() {
  if (mIsDrag || !mIsMove || !mRect) return;
  // The slide lasts 1 / mSensitivity seconds: at 4, a quarter of a second.
  percent += engine::Time::deltaTime() * mSensitivity;
  // The clamp makes the last step land exactly on the page when a long frame carries percent past
  // 1.
  float t = std::clamp(percent, 0.0f, 1.0f);
  showPosition(mCurrentDragHorizontal + (mTargetDragHorizontal - mCurrentDragHorizontal) * t);
  if (percent > 1) mIsMove = false;
}

void MZPageView::showPosition(float horizontal) {
  mRect->setHorizontalNormalizedPosition(horizontal);
  mRect->stopMovement();
}

void MZPageView::SetTogglePage(int index) {
  for (std::size_t i = 0; i < mToggleList.size(); ++i)
    if (engine::Toggle* toggle = mToggleList[i].get()) toggle->setIsOn(static_cast<int>(i) == index);
}
