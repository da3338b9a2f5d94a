#pragma once
// The level-select pager, on the object of the horizontal scroll view whose content holds one
// child per page. A swipe of at least mMaxOffsetX screen pixels turns one page (right: the
// previous page, left: the next, never past the first or last); a shorter one keeps the page.
// Either way the view glides to the page over 1 / mSensitivity seconds and rests exactly on
// it; while it glides the scroll view's own inertia and spring are held still. The page is kept
// in the progress, and the indicator toggle of the current page is the one that is on.
// Main thread.
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/pointer/handlers.h"

class MZPageView : public engine::Behaviour, public engine::BeginDragHandler, public engine::EndDragHandler {
 public:
  engine::Ref<engine::ScrollRect> mRect;
  bool mIsDrag = false;
  bool mIsMove = false;
  float mCurrentDragHorizontal = 0;
  float mTargetDragHorizontal = 0;
  float mStartPosX = 0;
  float percent = 0;
  std::vector<float> mHoriNormalizedList;
  float mSensitivity = 1;
  engine::Ref<engine::SceneObject> cotent;
  int mCurrentPage = 0;
  float mMaxOffsetX = 150;
  std::vector<engine::Ref<engine::Toggle>> mToggleList;

  void start() override;
  void onBeginDrag(engine::PointerEventData& data) override;
  void onEndDrag(engine::PointerEventData& data) override;
  void lateUpdate() override;
  // Toggle i is on exactly when i is `index`.
  void SetTogglePage(int index);

  // The normalised horizontal position of each of `pages` pages: 0 … 1, a single page at 0.
  static std::vector<float> PagePositions(int pages);

  static void reflect(engine::ClassBuilder<MZPageView>& b) {
    b.field("mSensitivity", &MZPageView::mSensitivity)
        .field("cotent", &MZPageView::cotent)
        .field("mMaxOffsetX", &MZPageView::mMaxOffsetX)
        .field("mToggleList", &MZPageView::mToggleList)
        .method<int>("SetTogglePage", &MZPageView::SetTogglePage);
  }

 private:
  int lastPage() const { return static_cast<int>(mHoriNormalizedList.size()) - 1; }
  // Moves the scroll view and keeps its own motion from adding to the glide.
  void showPosition(float horizontal);
};
