/*
 * Holds the fixed table that maps each UI id to its descriptor, filled by Init and read by lookup.
 */
#include "ui/ui_config.h"

#include <stdexcept>
#include <string>

void UIConfig::Init() {
  m_UIMaps.clear();
  auto add = [](int id, const char* url, int order, bool isLink) { m_UIMaps[id] = OTUIVo{id, url, order, isLink}; };
  add(BNUIConfig::GameUI, "GameUI", 0, false);
  add(BNUIConfig::GameWinPanel, "GameWinPanel", 10, false);
  add(BNUIConfig::GameLosePanel, "GameLosePanel", 10, false);
  add(BNUIConfig::BagItemPanel, "BagItemPanel", 0, false);
  add(BNUIConfig::SetUpPanel, "SetUpPanel", 0, false);
  add(BNUIConfig::AnswerPanel, "AnswerPanel", 0, false);
  add(BNUIConfig::TipPanel, "TipPanel", 0, false);
  // The only entry flagged as a link: its view is joined from elsewhere.
  add(BNUIConfig::BagPanel, "BagPanel", 0, true);
  add(BNUIConfig::GuidePanel, "GuidePanel", 1, false);
}

// The reference points into the table, so it must not be kept across another Init, which clears
// the entries.
const OTUIVo& UIConfig::GetOTUIVo(int uiid) {
  auto it = m_UIMaps.find(uiid);
  if (it == m_UIMaps.end())
    throw std::out_of_range("UIConfig: no UI descriptor for id " + std::to_string(uiid) + " (was UIConfig::Init called?)");
  return it->second;
}
