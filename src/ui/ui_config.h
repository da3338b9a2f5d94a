#pragma once
// The game's UI ids and their descriptors. Start-up calls UIConfig::Init() before it registers a
// controller for each id.
#include <map>

#include "ui/ot_ui_vo.h"

struct BNUIConfig {
  static constexpr int GameUI = 1;
  static constexpr int BagPanel = 2;
  static constexpr int GameWinPanel = 3;
  static constexpr int GameLosePanel = 4;
  static constexpr int BagItemPanel = 5;
  static constexpr int AnswerPanel = 6;
  static constexpr int SetUpPanel = 7;
  static constexpr int TipPanel = 8;
  static constexpr int GuidePanel = 9;
};

class UIConfig {
 public:
  // Fills the table (again: it is rebuilt, not duplicated).
  static void Init();
  // The descriptor of the id. An id that is not in the table is a programming error: it throws
  // std::out_of_range naming the id.
  static const OTUIVo& GetOTUIVo(int uiid);
  static const std::map<int, OTUIVo>& UIMaps() { return m_UIMaps; }

 private:
  static inline std::map<int, OTUIVo> m_UIMaps;  // sorted by id
};
