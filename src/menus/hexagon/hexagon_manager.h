#pragma once
// The board of the hexagon puzzle (level 27): builds the pieces from the start table as children
// of Level27's object (piece k stands in cell k, child k), swaps two pieces and, after every
// swap, compares the colours with the solved table, switching Level27's state machine when all
// match. A singleton for the run; InitFunc rebuilds the lists every time a board starts.
// Main thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "data/mz27_cfg.h"
#include "engine/platform/math.h"
#include "engine/scene/object_loader.h"
#include "menus/hexagon/hexagon_info.h"
#include "menus/hexagon/hexagon_type.h"

class HexagonManager : public Singleton<HexagonManager> {
 public:
  static inline const char* const WrongTemplateLine = "类型或地址填写错误 ";
  static inline const char* const NoComponentLine = "没有相关组件";
  static inline const char* const IndexErrorLine = "下标错误!";

  // Templates by colour, consulted before loading (nothing fills it).
  std::map<HexagonType, std::shared_ptr<engine::ObjectTemplate>> mHexagonDic;
  // The resource folder of the piece templates; a template is this followed by its colour's name.
  std::string mGoPath = "Levels/Level27/Hexagon/";
  // The start records in ID order.
  static inline std::vector<MZ27InitVo> m_Lists;
  // Entry i: the piece standing in cell i.
  std::vector<std::shared_ptr<HexagonInfo>> mHexagonInfoList;
  // The solved layout in ID order: entry i is the colour cell i needs.
  std::vector<MZ27SuccessVo> mHexagonSuccessList;
  // The tap partners (cell numbers) of each cell.
  std::vector<std::vector<int>> mExchangeList;

  // Builds the board from the tables; a missing template stops it there (logged).
  void InitFunc();
  // Resets the lists from the tables.
  void Init();
  // The template of a colour (nullptr when there is none).
  std::shared_ptr<engine::ObjectTemplate> LoadGo(int type);
  // Creates one piece on the board; false when it could not be built.
  bool CreatHexagonItem(const std::shared_ptr<engine::ObjectTemplate>& tmpl, const MZ27InitVo& vo);
  // Board-local position of a grid column and row.
  engine::Vec2 GetPosByIndex(int xIndex, int yIndex) const;
  // Swaps two pieces' cells (no animation), then runs the success test.
  void ExchangeHexagon(const std::shared_ptr<HexagonInfo>& info1, const std::shared_ptr<HexagonInfo>& info2);
  // Switches Level27 to its success state when every cell holds the colour the solved layout asks.
  void IsOver();
  // The board: the object of the current Level27 (nullptr when none is in the scene).
  static engine::SceneObject* Board();

 private:
  friend class Singleton<HexagonManager>;
  HexagonManager() = default;
};
