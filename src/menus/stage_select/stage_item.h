#pragma once
// The base of the level-select tiles: which level a tile stands for, its state in the progress
// (0 locked, 1 unlocked, 2 won) and whether it is selected. A tap on a tile of an unlocked or
// won level calls OnSelectedHanld; taps on locked tiles do nothing. The scene sets the handler.
// Main thread.
#include <functional>
#include <string>

#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/pointer/handlers.h"

class StageItem : public engine::Behaviour, public engine::PointerClickHandler {
 public:
  using SelectedHandler = std::function<void(StageItem& item)>;

  SelectedHandler OnSelectedHanld;
  int m_lockType = 0;
  int m_selectType = 0;
  std::string m_levelID;

  // Both forms do nothing here; each tile kind fills in the one its scene calls.
  virtual void InitData(const std::string& levelID, int levelNum, int lockType);
  virtual void InitData(const std::string& levelID, int levelNum, int lockType, int achieveCount);
  virtual int LockType() const { return m_lockType; }
  // Only a change is stored, and each tile kind redraws its lock its own way.
  virtual void LockType(int value) = 0;
  virtual int SelectType() const { return m_selectType; }
  virtual void SelectType(int value);
  virtual const std::string& LevelID() const { return m_levelID; }

  void onPointerClick(engine::PointerEventData& data) override;

  static void reflect(engine::ClassBuilder<StageItem>& b) {
    b.field("m_lockType", &StageItem::m_lockType)
        .field("m_selectType", &StageItem::m_selectType)
        .field("m_levelID", &StageItem::m_levelID);
  }
};
