// Distribution channels: the channel name the plugin reports picks a platform object and an object
// table, the table turns scene slots into the channel's buttons, and the buttons reach the store
// page or the game centre.
#include "channel_fixture.h"

#include "engine/platform/log.h"
#include "engine/scene/object_loader.h"
#include "sdk/channel/channel_buttons.h"
#include "sdk/channel/channel_cfg.h"

namespace {

using channel_test::ChannelWorld;

// Tests compare gameCentreCalls() with these one-element vectors as a whole, so a repeated call or
// a call of another method fails them as surely as a missing one.
const std::vector<std::string> kJumpLeisureSubject{"OTOtherSDKWrapper.CustomMethod(OppoGameCenter, JumpLeisureSubject)"};
const std::vector<std::string> kDoGetVerifiedInfo{"OTOtherSDKWrapper.CustomMethod(OppoGameCenter, DoGetVerifiedInfo)"};

TEST_F(ChannelWorld, EachChannelNameChoosesItsPlatformAndButtons) {
  struct Case {
    const char* channel;
    const char* platform;
    const char* storePage;  // the rating button's page ("" = no rating button)
    bool gameCentre;
  } cases[] = {
      {"default", "DefualtPlatform", "", false},
      {"appstore", "DefualtPlatform", "https://apps.apple.com/", false},
      {"googleplay", "DefualtPlatform", "https://play.google.com/store/apps/details?id=com.pelorin.escape", false},
      {"taptap", "DefualtPlatform", "https://www.taptap.cn/", false},
      {"oppo", "Oppo", "", true},
      {"meizu", "Oppo", "", true},
      {"vivo", "Oppo", "", true},
      {"review", "DefualtPlatform", "", false},
      {"huawei", "DefualtPlatform", "", false},
      {"", "DefualtPlatform", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("channel \"") + c.channel + "\"");
    // Each case needs a clean world, because a table that has been read refuses a second Init:
    // without it the next channel would go on with the tables of the one before.
    fresh();
    startChannel(c.channel);
    // ASSERT rather than EXPECT, since the next line dereferences the platform.
    ASSERT_NE(ChannelManager::Platform(), nullptr);
    EXPECT_EQ(ChannelManager::Platform()->className(), c.platform);
    loadSlots();

    engine::SceneObject* rate = find("Canvas/RateBtn");
    engine::SceneObject* gameCentre = find("Canvas/GameCenterBtn");
    // An empty storePage stands for a channel without a rating button. The slot is then expected
    // to survive: for "oppo" wantsRate is false, so RateBtn must be absent and RateSlot present,
    // while for "taptap" both are the other way round.
    const bool wantsRate = *c.storePage != '\0';
    EXPECT_EQ(rate != nullptr, wantsRate);
    EXPECT_EQ(find("Canvas/RateSlot") == nullptr, wantsRate) << "a filled slot gives its place to the button";
    EXPECT_EQ(gameCentre != nullptr, c.gameCentre);
    EXPECT_EQ(find("Canvas/GameCenterSlot") == nullptr, c.gameCentre);

    if (rate) {
      tap(rate);
      // Exactly one page per tap; it also guards the opened[0] below. With rfind(prefix, 0) only
      // position 0 is tried, so the page may go on after the prefix but has to begin with it.
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(opened[0].rfind(c.storePage, 0), 0u) << opened[0];
    }
    if (gameCentre) {
      tap(gameCentre);
      EXPECT_EQ(gameCentreCalls(), kJumpLeisureSubject);
    }
    // Only the buttons' own work: no platform duty at Init, nothing opened by the empty slots.
    if (!rate) {
      EXPECT_TRUE(opened.empty());
    }
    if (!gameCentre) {
      EXPECT_TRUE(gameCentreCalls().empty());
    }
  }
}

TEST_F(ChannelWorld, AnUnknownChannelNameFallsBackToDefaultWithALogLine) {
  // The capture has to exist before the channel starts, because the fallback line is written
  // during the start.
  engine::LogCapture log;
  startChannel("huawei");
  EXPECT_TRUE(log.contains("\"huawei\" is not in the channel table; using \"default\""));
  EXPECT_EQ(ChannelInfoVoCfgMgr::SP().ItemTable().size(), 0u) << "the default object table is empty";
}

TEST_F(ChannelWorld, AChannelTableWithoutDefaultLeavesNoPlatformAndSaysSo) {
  // The platform table is filled by hand before the channel starts. A filled table refuses a later
  // Init, so the single "oppo" record stays and "huawei" finds neither itself nor "default". The
  // logged line names the usual resource all the same.
  ASSERT_TRUE(ChannerlPlatformVoCfgMgr::SP().Init(
      std::string(R"([{"Name": "oppo", "ClassName": "Oppo", "ChannelCfgPath": "Configs/ChannelOppoCfg"}])"), "test channels"));
  engine::LogCapture log;
  startChannel("huawei");
  EXPECT_EQ(ChannelManager::Platform(), nullptr);
  EXPECT_TRUE(log.contains("Configs/ChannelPlatformCfg has no \"default\" record"));
  EXPECT_TRUE(ChannelInfoVoCfgMgr::SP().ItemTable().empty());
}

// Every page a channel table opens is https, and every table, template and class it names exists.
TEST_F(ChannelWorld, EveryChannelTableNamesRealThingsAndHttpsPages) {
  ASSERT_TRUE(ChannerlPlatformVoCfgMgr::SP().InitFromResource("Configs/ChannelPlatformCfg"));
  // Counts the rating records met in all the tables, so that the https checks can't pass merely
  // because no record reached them.
  int pages = 0;
  for (const auto& [name, platform] : ChannerlPlatformVoCfgMgr::SP().ItemTable()) {
    SCOPED_TRACE("channel " + name);
    const engine::ClassInfo* cls = engine::ClassRegistry::get().find(platform.ClassName);
    ASSERT_NE(cls, nullptr) << platform.ClassName;
    // Deriving from the base class is not enough: the class is named by text in the table and has
    // to be one the registry can make an instance of. The script classes below are held to the
    // same two conditions.
    EXPECT_TRUE(cls->isA("ChannelPlatform") && cls->creatable()) << platform.ClassName;
    // The object table is a single shared one and refuses a second load, so it is emptied before
    // each channel's resource is read into it.
    ChannelInfoVoCfgMgr::ResetForTests();
    ASSERT_TRUE(ChannelInfoVoCfgMgr::SP().InitFromResource(platform.ChannelCfgPath)) << platform.ChannelCfgPath;
    for (const auto& [id, vo] : ChannelInfoVoCfgMgr::SP().ItemTable()) {
      SCOPED_TRACE("record " + std::to_string(id));
      if (vo.Type == ChannelInfoVo::ReplaceByTemplate) {
        EXPECT_NE(engine::loadObjectTemplate(vo.Info), nullptr) << vo.Info;
      } else if (vo.Type == ChannelInfoVo::AddScript) {
        const engine::ClassInfo* script = engine::ClassRegistry::get().find(vo.Info);
        ASSERT_NE(script, nullptr) << vo.Info;
        EXPECT_TRUE(script->isA("Behaviour") && script->creatable()) << vo.Info;
      }
      if (vo.Info == "RateOpenUrlScript") {
        ++pages;
        const std::string& url = vo.Others.at("Key1");
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
        EXPECT_TRUE(engine::platform::isOpenableUrl(url)) << url;
      }
    }
  }
  // The three are appstore, googleplay and taptap, the channels that have a store page in the
  // first test. The count goes by record, so a second rating record in one table fails here as
  // well as a lost one.
  EXPECT_EQ(pages, 3) << "one store page for each store channel";
}

TEST_F(ChannelWorld, ASecondInitKeepsTheFirstTablesAndOnlyRenewsThePlatform) {
  startChannel("oppo");
  ChannelPlatform* first = ChannelManager::Platform();
  ASSERT_NE(first, nullptr);
  engine::LogCapture log;
  // The start-up's second call names the per-channel resource; both tables refuse it.
  ChannelManager::SP().Init("Configs/ChannelAppStoreCfg");
  int refused = 0;
  // The comparison yields 0 or 1, so a line adds at most one. Two in all means that the platform
  // table and the object table each refused once.
  for (const std::string& line : log.lines()) refused += line.find("already inited") != std::string::npos;
  EXPECT_EQ(refused, 2);
  EXPECT_TRUE(ChannerlPlatformVoCfgMgr::SP().Has("oppo"));
  EXPECT_TRUE(ChannelInfoVoCfgMgr::SP().Has(2)) << "the game-centre table stays";
  // Record 1 would be here had the store resource been read; record 2 comes from the oppo table
  // loaded first. Together the two checks show that the tables were neither replaced nor merged.
  EXPECT_FALSE(ChannelInfoVoCfgMgr::SP().Has(1)) << "the store table was not read";
  ASSERT_NE(ChannelManager::Platform(), nullptr);
  EXPECT_EQ(ChannelManager::Platform()->className(), "Oppo");
  EXPECT_TRUE(gameCentreCalls().empty()) << "Init itself never runs the platform's duty";
}

TEST_F(ChannelWorld, OppoAsksTheGameCentreToVerifyThePlayerOnce) {
  startChannel("oppo");
  // The duty is called by hand because starting the channel doesn't run it. The comparison with a
  // one-element list is what proves "once".
  ChannelManager::Platform()->VerifiedInfo();
  EXPECT_EQ(gameCentreCalls(), kDoGetVerifiedInfo);
}

// What a record does to the object whose ChannelLink carries its number (3: the shelf's
// placeholder; 4: a switch whose Go is the lamp).
TEST_F(ChannelWorld, ObjectTableRecordsChangeTheirObjects) {
  struct Case {
    const char* name;
    const char* table;
    const char* gone;     // object removed ("" = none)
    const char* added;    // object that appears in its place ("" = none)
    const char* changed;  // object that gets a RateOpenUrlScript ("" = none)
    const char* log;      // a line logged ("" = none checked)
  } cases[] = {
      {"replaced by a template in the same place", R"([{"ID": 3, "Type": 1, "Info": "Channel/RateBtn"}])",
       "Canvas/Shelf/Placeholder", "Canvas/Shelf/RateBtn", "", ""},
      {"a script handed its settings", R"([{"ID": 3, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key1": "https://example.org/"}}])",
       "", "", "Canvas/Shelf/Placeholder", ""},
      {"a script on the object Go names", R"([{"ID": 4, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key1": "https://example.org/"}}])",
       "", "", "Canvas/Shelf/Lamp", ""},
      {"a template in the place of Go", R"([{"ID": 4, "Type": 1, "Info": "Channel/RateBtn"}])", "Canvas/Shelf/Lamp",
       "Canvas/Shelf/RateBtn", "", ""},
      {"a number the table lacks", R"([{"ID": 9, "Type": 1, "Info": "Channel/RateBtn"}])", "", "", "", ""},
      {"a type without meaning", R"([{"ID": 3, "Type": 2, "Info": "Channel/RateBtn"}])", "", "", "", ""},
      {"no type", R"([{"ID": 3, "Info": "Channel/RateBtn"}])", "", "", "", ""},
      {"a template with an empty Info", R"([{"ID": 3, "Type": 1, "Info": ""}])", "", "", "", ""},
      {"a script with an empty Info", R"([{"ID": 3, "Type": 0}])", "", "", "", ""},
      {"a script class that does not exist", R"([{"ID": 3, "Type": 0, "Info": "NoSuchScript"}])", "", "", "",
       "unknown class \"NoSuchScript\""},
      {"a template that does not exist", R"([{"ID": 3, "Type": 1, "Info": "Channel/NoSuchBtn"}])", "", "", "",
       "Channel/NoSuchBtn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    // The table is put in place before the slots are loaded, since the changes are looked for
    // straight after loadSlots() with no further step.
    ASSERT_TRUE(ChannelInfoVoCfgMgr::SP().Init(std::string(c.table), "test table"));
    engine::LogCapture log;
    loadSlots();
    // An object has to be missing exactly when its path equals `gone`. With gone = "" no path
    // matches and all three must remain; with the lamp as `gone`, the placeholder and the switch
    // must still be there.
    for (const char* path : {"Canvas/Shelf/Placeholder", "Canvas/Shelf/Lamp", "Canvas/Shelf/Switch"})
      EXPECT_EQ(find(path) != nullptr, std::string(c.gone) != path) << path;
    if (*c.added) {
      engine::SceneObject* made = find(c.added);
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->parent(), find("Canvas/Shelf"));
      // Sibling positions under the shelf: the placeholder stands at 1 and the lamp at 3. A
      // template appended at the end instead of put in the old place would fail this.
      const int placeholderIndex = std::string(c.gone) == "Canvas/Shelf/Placeholder" ? 1 : 3;
      EXPECT_EQ(made->transform()->siblingIndex(), placeholderIndex) << "it takes the placeholder's place";
    } else {
      // Records that add nothing, such as an unknown type or an empty Info, must not leave a stray
      // button either.
      EXPECT_EQ(find("Canvas/Shelf/RateBtn"), nullptr);
    }
    for (const char* path : {"Canvas/Shelf/Placeholder", "Canvas/Shelf/Lamp", "Canvas/Shelf/Switch"}) {
      engine::SceneObject* o = find(path);
      if (!o) continue;
      auto* script = o->getComponent<RateOpenUrlScript>();
      // The script may sit on the `changed` object alone. For record 4 that is the lamp, so the
      // switch that carries the link must stay without one.
      EXPECT_EQ(script != nullptr, std::string(c.changed) == path) << path;
      if (script) {
        EXPECT_EQ(script->m_URL, "https://example.org/");
      }
    }
    if (*c.log) {
      EXPECT_TRUE(log.contains(c.log)) << c.log;
    }
  }
}

TEST_F(ChannelWorld, LinksBoundInASceneOpenOnlyWebPages) {
  loadSlots();
  tap(find("Canvas/MoreGames"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/more-games"});

  // Forgets the page opened by the tap, so that the emptiness check below speaks only of the two
  // direct calls.
  opened.clear();
  // ClickRate is called on the component itself, which lets the test pass addresses that no button
  // in the scene is bound to.
  auto* box = find("Canvas/MoreGames")->getComponent<MoreGameBox>();
  engine::LogCapture log;
  box->ClickRate("file:///etc/passwd");
  box->ClickRate("javascript:alert(1)");
  EXPECT_TRUE(opened.empty()) << "only http, https and mailto open";
}

// The plugin's getters answer none before the plugin (or its other-SDK side) starts: the callers
// check and log instead of calling through nothing.
TEST_F(ChannelWorld, WithoutThePluginTheCallsAreSkippedAndLogged) {
  struct Case {
    const char* name;
    bool plugin;
    bool otherSDK;
  } cases[] = {{"no plugin", false, false}, {"a plugin without its other-SDK side", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    if (c.plugin) reportChannel("oppo", c.otherSDK);
    // Without a plugin there is no channel name: the "default" record, so the oppo table is
    // loaded by hand to get the game-centre button.
    engine::LogCapture log;
    ChannelManager::SP().Init("Configs/ChannelPlatformCfg");
    // In the second case the name is known although the other-SDK side is down: the channel name
    // doesn't depend on that side.
    EXPECT_EQ(ChannelManager::ChannelName(), c.plugin ? "oppo" : "");
    // Init has already filled the object table for the channel it chose, and a filled table would
    // refuse the oppo resource.
    ChannelInfoVoCfgMgr::ResetForTests();
    ASSERT_TRUE(ChannelInfoVoCfgMgr::SP().InitFromResource("Configs/ChannelOppoCfg"));
    loadSlots();

    // A local Oppo is used instead of ChannelManager::Platform(), because without a plugin the
    // "default" record gives a DefualtPlatform, which would not exercise this path.
    Oppo().VerifiedInfo();
    EXPECT_TRUE(log.contains("Oppo.VerifiedInfo: the native plugin's other-SDK side is not started; "
                             "OppoGameCenter.DoGetVerifiedInfo is not called"));
    tap(find("Canvas/GameCenterBtn"));
    EXPECT_TRUE(log.contains("OppoJumpLeisureSubjectScript: the native plugin's other-SDK side is not started; "
                             "OppoGameCenter.JumpLeisureSubject is not called"));
    EXPECT_TRUE(gameCentreCalls().empty());
  }
}

}  // namespace
