#pragma once
// The descriptor of one UI: its id, the object template of its view and its drawing order.
#include <string>

struct OTUIVo {
  int UIID = 0;
  std::string Url;    // resource path of the view's object template
  int Order = 0;      // higher is drawn later (on top) on the UI canvas
  bool IsLink = false;  // the view is placed ready-made elsewhere and joined through OTUILink
};
