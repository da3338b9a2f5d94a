#pragma once
// The layout maths of UI rectangles. A UI object's size is the span of its anchors in the
// parent's rectangle plus its size delta; its pivot sits at the anchors' reference point plus
// the anchored position. A UI object without a UI parent (a canvas root) is sized by its size
// delta alone and placed by its canvas. Everything here is in the parent's (or own) local units.
#include "engine/platform/math.h"
#include "engine/object/transform.h"

namespace engine {

// The rectangle in the object's own local space (its pivot at the origin).
Rect localRect(const UIRect& rect);
Vec2 rectSize(const UIRect& rect);

// Offsets of the lower-left and upper-right corners from their anchors.
Vec2 offsetMin(const UIRect& rect);
Vec2 offsetMax(const UIRect& rect);
void setOffsetMin(UIRect& rect, Vec2 value);
void setOffsetMax(UIRect& rect, Vec2 value);
// Sets the size along the anchors' span (sizeDelta follows); keeps the pivot where it is.
void setSizeWithCurrentAnchors(UIRect& rect, Vec2 size);

// The local position the anchors give, and the world corners (bottom-left, top-left,
// top-right, bottom-right).
Vec2 layoutLocalPosition(const UIRect& rect);
void worldCorners(const UIRect& rect, Vec3 (&corners)[4]);
// The axis-aligned bounds of the rectangle's corners after `m` (world -> screen, world -> a view).
Rect cornerBounds(const UIRect& rect, const Affine& m);

// Brings the local position of `rect` (and of its UI parents) in line with their anchors. A
// local position changed by other code since the last layout (a drag that moved the object)
// moves the anchored position by the same amount, so it is kept (the rectangle remembers what
// the layout last wrote: UIRect::lastLayout).
void applyLayout(UIRect& rect);
// applyLayout for a whole tree, parents first.
void applyLayoutTree(SceneObject& root);

}  // namespace engine
