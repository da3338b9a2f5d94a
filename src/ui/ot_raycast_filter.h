#pragma once
// A component that can make its scene object transparent to the 2D raycaster: while none of
// the object's filters accepts hits, the object is not hit and the pointer goes to whatever lies
// beneath it.
class IOTRaycastFilter {
 public:
  virtual ~IOTRaycastFilter() = default;
  // True: hits on this object count.
  virtual bool IsRaycastValid() const = 0;
};
