#pragma once
// A level's bag without the director: the bag and enlarged-view controllers registered with the
// UI manager, a stand-in for the in-game bar that adopts panels and holds the drag images, the
// real bag templates and item atlas, and small item tables of the tests' own:
//   1 Key (single)      2 Battery (stacks to 3)
//   10 KeyHandle + 11 KeyBlade -> 12 Key;  12 Key + 13 Torch -> 14 TorchLit
//   20 Battery names a combination whose lists differ in length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_manager.h"
#include "data/bag_item_cfg.h"
#include "engine/object/world.h"
#include "engine/render/sprite.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/time.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/resources.h"
#include "engine/sound/audio_backend.h"
#include "engine/sound/audio_clip.h"
#include "framework_reset.h"
#include "game/bag/bag_item_panel_ctrl.h"
#include "game/bag/bag_panel_ctrl.h"
#include "game/common/bn_atlas_manager.h"
#include "game/common/bn_event.h"
#include "game/common/bn_help_utils.h"
#include "game/screens/bn_level_panel.h"
#include "ui/ot_ui_manager.h"
#include "ui/ui_config.h"

namespace bag_test {

inline const char* kItems = R"([
  {"ID": 1, "IconUrl": "Key"},
  {"ID": 2, "IconUrl": "Battery", "IsPile": true, "NumPile": 3},
  {"ID": 10, "IconUrl": "KeyHandle", "IsCanCombine": true, "CombineItemID": 100},
  {"ID": 11, "IconUrl": "KeyBlade", "IsCanCombine": true, "CombineItemID": 100},
  {"ID": 12, "IconUrl": "Key", "IsCanCombine": true, "CombineItemID": 101, "UseTarget": ["Door"]},
  {"ID": 13, "IconUrl": "Torch", "IsCanCombine": true, "CombineItemID": 101},
  {"ID": 14, "IconUrl": "TorchLit", "UseTarget": ["Doorway", "Door"]},
  {"ID": 20, "IconUrl": "Battery", "IsCanCombine": true, "CombineItemID": 102}
])";
inline const char* kCombines = R"([
  {"ID": 100, "ItemID": 12, "Items": [10, 11], "ItemNums": [1, 1]},
  {"ID": 101, "ItemID": 14, "Items": [12, 13], "ItemNums": [1, 1]},
  {"ID": 102, "ItemID": 1, "Items": [20, 2], "ItemNums": [1]}
])";

class BagWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    engine::Resources::setRoot(OT_TEST_ASSETS "/Resources");
    ASSERT_TRUE(BagItemVoCfgMgr::SP().Init(std::string(kItems), "test items"));
    ASSERT_TRUE(BagItemCombineVoCfgMgr::SP().Init(std::string(kCombines), "test combinations"));
    BNAtlasManager::SP().LoadAtlas("SpriteAtlas/ItemAtlas");
    UIConfig::Init();
    bagCtrl = registered<BagPanelCtrl>(BNUIConfig::BagPanel);
    itemCtrl = registered<BagItemPanelCtrl>(BNUIConfig::BagItemPanel);

    bar = engine::World::get().createObject("Bar", nullptr, true);
    BNHelpUtils::ItemDragLayer = bar->transform();
    OTEventManager& bus = OTEventManager::SP();
    bus.AddEvent(BNEvent::BNUI_GameUI_AddChild,
                 [this](const std::string&, OTEventArgs& args) { BNAdoptLevelPanel(bar->transform(), args); }, this);
    bus.AddEvent(OTUIEvent::UIUserData, [this](const std::string&, OTEventArgs& args) {
      if (const auto* vo = OTEventArg<BagItemVo>(args, 1)) shown.push_back(vo->ID);
    }, this);
    bag = engine::ObjectLoader::instantiate("BagPanel", bar);
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(bagCtrl->View(), nullptr) << "the bag links itself to its controller";
  }
  void TearDown() override { resetFrameworkForTests(); }

  template <class Ctrl>
  static Ctrl* registered(int id) {
    auto ctrl = std::make_unique<Ctrl>(UIConfig::GetOTUIVo(id));
    Ctrl* raw = ctrl.get();
    EXPECT_TRUE(OTUIMananger::SP().RegisterUICtrl(id, std::move(ctrl)));
    return raw;
  }

  static void frame() {
    engine::FrameLoop::get().runFrame(0.02f);
    OTEventManager::SP().Update();
  }
  // A fresh bag for the next case: the old view goes as with its level, a new one links.
  void newBag() {
    engine::destroyImmediate(bag);
    bag = engine::ObjectLoader::instantiate("BagPanel", bar);
    shown.clear();
  }
  static void pickUp(int id) { OTEventManager::SP().ExecuteEvent(BNEvent::PickUpItem, OTEventArgs{id}); }
  static void deleteItem(int id, bool all) {
    OTEventManager::SP().ExecuteEvent(BNEvent::DeleteItem, OTEventArgs{id, all});
  }
  bool viewOpen() const { return itemCtrl->View() && itemCtrl->View()->sceneObject()->activeInHierarchy(); }
  // Presses OK on the enlarged view, which must be open.
  void ok() {
    ASSERT_TRUE(viewOpen());
    itemCtrl->View()->okBtn->press();
  }
  // Shows and confirms everything queued, one frame between the views as the player sees them.
  void confirmAll() {
    frame();
    for (int guard = 0; viewOpen() && guard < 20; ++guard) {
      ok();
      frame();
    }
  }
  void confirm(int id) {
    pickUp(id);
    confirmAll();
  }
  std::vector<int> slotIds() const {
    std::vector<int> ids;
    for (BagItem* slot : bagCtrl->Slots()) ids.push_back(slot->ID());
    return ids;
  }
  // The number on a slot's badge, "" when it shows none.
  std::string badge(int id) const {
    BagItem* slot = bagCtrl->Item(id);
    engine::SceneObject* b = slot ? slot->sceneObject()->find("Badge") : nullptr;
    if (!b || !b->activeSelf()) return "";
    return b->getComponent<engine::Text>()->text();
  }

  BagPanelCtrl* bagCtrl = nullptr;
  BagItemPanelCtrl* itemCtrl = nullptr;
  engine::SceneObject* bar = nullptr;
  engine::SceneObject* bag = nullptr;
  std::vector<int> shown;  // item ids handed to the enlarged view, in order
};

}  // namespace bag_test
