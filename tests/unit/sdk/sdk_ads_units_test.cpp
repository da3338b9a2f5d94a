#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "director_fixture.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "plugin_stand_in.h"
#include "sdk/ads/ot_ads_manager.h"
#include "sdk/ads/ot_ads_to_bn_ads_adpater.h"
#include "sdk/ads/ot_banner_unit.h"
#include "sdk/ads/ot_interstitial_unit.h"
#include "sdk/ads/ot_rewardedvideo_unit.h"
#include "sdk/bn_ads_manager.h"
#include "sdk/plugin/android/ot_plugin_sdk_android.h"
#include "sdk/plugin/ot_plugin_sdk_mgr.h"

using Calls = std::vector<std::string>;
using Times = std::vector<float>;

namespace {

// Half a second is exact in binary and the times in the cases are multiples of it, so summed frame
// times can be compared for equality.
constexpr float Step = 0.5f;

// The director booted (its end of frame runs the scheduler and Loom's frame drains the queue),
// the Android plugin over the recording stand-in, and a clock of seconds since the units started.
class AdsWorld : public director_test::DirectorWorld {
 protected:
  void SetUp() override {
    DirectorWorld::SetUp();
    standIn = &PluginStandIn::install();
    // Installing the bridge takes up the classes registered by the line above, so the two must
    // stay in this order, and both must come before the plugin is made.
    ASSERT_TRUE(engine::java::installJavaBridge("simulated"));
    boot();
    OTPluginSDKMgr::Init(std::make_shared<OTPluginSDKAndroid>());
    OTEventManager::SP().AddEvent(OTAdsManager::RewardedVideoOver_ADS, [this](const std::string&, OTEventArgs& args) {
      const bool* ok = OTEventArg<bool>(args, 0);
      // Both the result and the thread go into the text, so a reward delivered off the main thread
      // reads "true off main" and fails a plain comparison.
      rewards.push_back(std::string(ok && *ok ? "true" : "false") + (engine::platform::isMainThread() ? "" : " off main"));
    }, this);
  }

  void start(OTAdsManager::UnitList units) {
    // Taken before Init, because the first loads happen inside Init and must be recorded at second
    // 0.
    t0 = engine::Time::time();
    OTAdsManager::SP().Init(std::move(units), "ads-cfg", 1);
  }
  // The native side's report of a load, on the calling thread.
  void reportLoad(const std::string& id, bool loaded) {
    if (loaded) standIn->report("onAdLoaded", id);
    else standIn->report("onAdFailedToLoad", id, "no fill");
  }
  float now() const { return static_cast<float>(engine::Time::time() - t0); }
  // Stops at the first frame at or past the given time. For a time already reached, such as 0
  // right after the start, no frame runs.
  void runUntil(float seconds) {
    while (now() < seconds) frame(Step);
  }
  // Records when the stand-in was asked to `method` the unit `id`.
  Times& timesOf(const std::string& method, const std::string& id) {
    // The reference stays good while other ids are added, since std::map doesn't move its entries.
    // watched.clear() ends it, which is why the case loops call timesOf again after clearing.
    Times& times = watched[method + " " + id];
    // There is one hook per method, not per id: it files the time under whichever unit the call
    // named, read from the arguments stored just before.
    standIn->during[method] = [this, method] {
      auto args = standIn->lastArgs(method);
      watched[method + " " + std::get<std::string>(args[0])].push_back(now());
    };
    return times;
  }

  PluginStandIn* standIn = nullptr;
  double t0 = 0;
  std::map<std::string, Times> watched;
  Calls rewards;
};

// Unit pointers can only be moved, so they can't be put in an initializer list. The fold pushes
// them from left to right, which keeps the order in which the units are created.
template <class Unit, class... A>
OTAdsManager::UnitList units(std::unique_ptr<Unit> first, A... more) {
  OTAdsManager::UnitList list;
  list.push_back(std::move(first));
  (list.push_back(std::move(more)), ...);
  return list;
}

std::unique_ptr<OTInterstitialUnit> interstitial(bool autoShow, float time) {
  auto unit = std::make_unique<OTInterstitialUnit>("interstitial");
  unit->Init(autoShow, time);
  return unit;
}

// One failure is enough to keep the retries going without further reports: failing at 0 gives
// loads at 45 and 90, and the next, at 135, lies past the 100 s run. A failure at 46 starts the
// wait again, 46 + 45 = 91, in place of the retry due at 90. A success at 50 cancels that one too.
TEST_F(AdsWorld, AFailedLoadIsRetriedEvery45SecondsUntilALoadSucceeds) {
  struct Case {
    const char* what;
    std::vector<std::pair<float, bool>> reports;  // (seconds, loaded) reported by the native side
    Times loads;
  } cases[] = {
      {"retries every 45 s", {{0, false}}, {0, 45, 90}},
      {"a success stops the retries", {{0, false}, {50, true}}, {0, 45}},
      {"a second failure restarts the 45 s", {{0, false}, {46, false}}, {0, 45, 91}},
      {"a loaded unit never reloads", {{1, true}}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The manager is shared by all cases, so its units and their timers are dropped before the
    // next case starts.
    OTAdsManager::ResetForTests();
    watched.clear();
    // Registered before the units start, or the load at second 0 would be missed.
    Times& loads = timesOf("LoadAds", "banner");
    start(units(std::make_unique<OTBannerUnit>("banner")));
    for (auto [at, loaded] : c.reports) {
      runUntil(at);
      reportLoad("banner", loaded);
    }
    runUntil(100);
    EXPECT_EQ(loads, c.loads);
  }
}

TEST_F(AdsWorld, InterstitialsShowOnRequestAfterTheirIntervalOrByThemselves) {
  struct Action {
    float at;
    const char* what;  // "ask", "ready", "unready", "failed", "loaded"
    // None is the default because it is the expected answer of a request made too early or to an
    // automatic unit; steps other than "ask" don't look at it.
    OTAdsCode answer = OTAdsCode::None;
  };
  struct Case {
    const char* what;
    bool autoShow;
    float time;
    std::vector<Action> actions;
    Times shown;
  } cases[] = {
      {"without an interval every request shows a loaded ad",
       false, -1, {{0, "ask", OTAdsCode::NoReady}, {0, "ready"}, {0, "ask", OTAdsCode::OK}, {1, "ask", OTAdsCode::OK},
                   {2, "ask", OTAdsCode::OK}, {3, "unready"}, {3, "ask", OTAdsCode::NoReady}}, {0, 1, 2}},
      {"a 30 s interval between shows",
       false, 30, {{0, "ready"}, {0, "ask"}, {29.5f, "ask"}, {30, "ask", OTAdsCode::OK}, {31, "ask"}, {59.5f, "ask"},
                   {61, "ask", OTAdsCode::OK}}, {30, 61}},
      {"no ad after the interval answers NoReady and stays allowed",
       false, 30, {{30, "ask", OTAdsCode::NoReady}, {40, "ready"}, {40, "ask", OTAdsCode::OK}, {41, "ask"}}, {40}},
      {"automatic: shows itself every 30 s and requests answer None",
       true, 30, {{0, "ready"}, {1, "ask"}, {31, "ask"}}, {30, 60, 90}},
      {"automatic: waits while its last load failed",
       true, 30, {{0, "ready"}, {10, "failed"}, {40, "loaded"}}, {40.5f, 70.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OTAdsManager::ResetForTests();
    standIn->ready.clear();
    watched.clear();
    Times& shown = timesOf("ShowAds", "interstitial");
    start(units(interstitial(c.autoShow, c.time)));
    for (const auto& a : c.actions) {
      runUntil(a.at);
      std::string what = a.what;
      SCOPED_TRACE(what + " at " + std::to_string(a.at));
      if (what == "ask") EXPECT_EQ(OTAdsManager::SP().ShowAds("interstitial"), a.answer);
      else if (what == "ready") standIn->ready.insert("interstitial");
      else if (what == "unready") standIn->ready.erase("interstitial");
      else reportLoad("interstitial", what == "loaded");
      // The native side's readiness follows the report, so that the unit is not told both that a
      // load failed and that an ad is ready.
      if (what == "failed") standIn->ready.clear();
      if (what == "loaded") standIn->ready.insert("interstitial");
    }
    // Runs on past the last expected show, so that an extra one would be caught.
    runUntil(95);
    EXPECT_EQ(shown, c.shown);
  }
}

// The comparison is case-sensitive: "Complete" earns nothing. Other types still post an event,
// with false, so a listener hears of the end of a video either way.
TEST_F(AdsWorld, OnlyTheRewardTypeCompleteEarnsTheRewardAndItIsPostedOnTheMainThread) {
  start(units(std::make_unique<OTRewardedvideoUnit>("rewardedvideo")));
  struct Case {
    const char* type;
    const char* posted;
  } cases[] = {{"complete", "true"}, {"Complete", "false"}, {"COMPLETE", "false"}, {"skipped", "false"}, {"", "false"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    rewards.clear();
    // Joining first makes sure the report has been handed over before the test looks; what is
    // still missing then is the frame, not the other thread.
    std::thread([&] { standIn->report("onAdRewarded", "rewardedvideo", c.type, 1.0f); }).join();
    EXPECT_EQ(rewards, Calls{}) << "nothing is posted off the main thread";
    frame(Step);
    EXPECT_EQ(rewards, Calls{c.posted});
  }
  // A reward reported on the main thread also waits for the frame.
  rewards.clear();
  standIn->report("onAdRewarded", "rewardedvideo", "complete", 1.0f);
  EXPECT_EQ(rewards, Calls{});
  frame(Step);
  EXPECT_EQ(rewards, Calls{"true"});
}

TEST_F(AdsWorld, CallbacksFromAnotherThreadReachTheirUnitsInTheNextFrameOnTheMainThread) {
  start(units(std::make_unique<OTBannerUnit>("banner"), std::make_unique<OTRewardedvideoUnit>("rewardedvideo")));
  OTAdsUnit* banner = OTAdsManager::SP().Unit("banner");
  // Drops the calls of the start, so the lists below hold only what the two reports cause.
  standIn->clearCalls();
  std::thread([&] {
    reportLoad("banner", false);
    standIn->report("onAdClosed", "rewardedvideo");
  }).join();
  EXPECT_FALSE(banner->IsFailed());
  EXPECT_EQ(standIn->calls(), Calls{});
  frame(Step);
  EXPECT_TRUE(banner->IsFailed());
  EXPECT_EQ(standIn->calls(), Calls{"OTADSWrapper.LoadAds(rewardedvideo)"}) << "a closed video fetches the next one";
  // The failure took effect in the frame above, so by 50 s exactly one retry has come due. Its
  // text must lack the " [other thread]" mark, which would otherwise follow the closing bracket.
  runUntil(50);
  EXPECT_EQ(standIn->callsOf("OTADSWrapper.LoadAds(banner)"), Calls{"OTADSWrapper.LoadAds(banner)"})
      << "retried on the main thread";
}

TEST_F(AdsWorld, ReportsThatComeWhileTheAdsSideStartsReachTheirUnits) {
  // One from a native thread while "InitAds" runs, one at once inside a unit's first load.
  standIn->during["InitAds"] = [this] { std::thread([&] { reportLoad("banner", false); }).join(); };
  // This hook runs inside the unit's own LoadAds on the main thread, and the report takes effect
  // at once: "rect" is failed before any frame. The report for "banner" comes from another thread
  // and needs the frame below.
  standIn->during["LoadAds"] = [this] {
    if (std::get<std::string>(standIn->lastArgs("LoadAds")[0]) == "rect") reportLoad("rect", false);
  };
  start(units(std::make_unique<OTBannerUnit>("banner"), std::make_unique<OTBannerUnit>("rect")));
  EXPECT_TRUE(OTAdsManager::SP().Unit("rect")->IsFailed());
  frame(Step);
  EXPECT_TRUE(OTAdsManager::SP().Unit("banner")->IsFailed());
}

TEST_F(AdsWorld, RemoveADSDestroysEveryUnitButTheRewardedVideoWithItsTimers) {
  // All are ready and permitted, so an automatic interstitial left alive would show itself at 30 s
  // and be noticed.
  standIn->ready = standIn->permitted = {"banner", "interstitial", "rewardedvideo"};
  start(units(std::make_unique<OTBannerUnit>("banner"), interstitial(true, 30),
              std::make_unique<OTRewardedvideoUnit>("rewardedvideo")));
  reportLoad("banner", false);  // its reload timer is running
  frame(Step);
  standIn->clearCalls();
  OTEventManager::SP().ExecuteEvent(OTAdsManager::Remove_ADS);
  EXPECT_EQ(standIn->calls(), (Calls{"OTADSWrapper.Destory(banner)", "OTADSWrapper.Destory(interstitial)"}));
  standIn->clearCalls();
  // 100 s covers the 45 s reload of the banner as well as the 30 s interval of the interstitial.
  runUntil(100);
  EXPECT_EQ(standIn->calls(), Calls{}) << "no reload of the banner, no automatic interstitial";

  auto& ads = OTAdsManager::SP();
  for (const char* id : {"banner", "interstitial"}) {
    SCOPED_TRACE(id);
    // A removed unit answers Null, unlike None, which an existing unit can give.
    EXPECT_EQ(ads.ShowAds(id), OTAdsCode::Null);
    EXPECT_FALSE(ads.AdsIsReady(id));
    EXPECT_FALSE(ads.AdsIsPermission(id));
    ads.HideAds(id);
  }
  EXPECT_EQ(ads.ShowAds("rewardedvideo"), OTAdsCode::OK);
  // The rewarded video asks for permission, then readiness, then shows. The exact list also proves
  // that the requests to the removed units, HideAds among them, never reached the native side.
  EXPECT_EQ(standIn->calls(), (Calls{"OTADSWrapper.IsPermission(rewardedvideo)", "OTADSWrapper.AdsIsReady(rewardedvideo)",
                                     "OTADSWrapper.ShowAds(rewardedvideo)"}));

  // Units listed later are made only when they are rewarded videos.
  standIn->clearCalls();
  // The removal outlasts the event: a later Init passes over "rect" and creates only "bonus".
  ads.Init(units(std::make_unique<OTBannerUnit>("rect"), std::make_unique<OTRewardedvideoUnit>("bonus")), "cfg", 1);
  EXPECT_EQ(ads.Unit("rect"), nullptr);
  EXPECT_EQ(standIn->callsOf("OTADSWrapper"), (Calls{"OTADSWrapper.Create(bonus)", "OTADSWrapper.LoadAds(bonus)"}));
}

TEST_F(AdsWorld, WithoutTheAdsSideUnitsLogOnceAndAnswerNeutrally) {
  // Takes away the plugin that SetUp installed, so the units find no ads side when they start.
  OTPluginSDKMgr::ResetForTests();  // no system at all
  engine::LogCapture log;
  start(units(std::make_unique<OTBannerUnit>("banner"), interstitial(false, -1),
              std::make_unique<OTRewardedvideoUnit>("rewardedvideo")));
  auto& ads = OTAdsManager::SP();
  EXPECT_EQ(ads.ShowAds("banner"), OTAdsCode::None);
  EXPECT_EQ(ads.ShowAds("interstitial"), OTAdsCode::NoReady);
  // Permission is asked before readiness, so with nobody to answer the rewarded video stops at
  // NoPermission while the interstitial, which has no such step, gives NoReady.
  EXPECT_EQ(ads.ShowAds("rewardedvideo"), OTAdsCode::NoPermission);
  EXPECT_EQ(ads.ShowAds("banner", {1, 2}, nullptr), OTAdsCode::None);
  EXPECT_FALSE(ads.AdsIsReady("rewardedvideo"));
  ads.Unit("rewardedvideo")->onAdClosed();
  int notStarted = 0;
  for (const auto& line : log.lines()) notStarted += line.find("the ads side of the plugin is not started") != std::string::npos;
  // There are three units and many more requests, so each unit may complain only once.
  EXPECT_EQ(notStarted, 3) << "one line per unit";
}

// The game's adapter with its four units, installed in the facade.
class GameAds : public AdsWorld {
 protected:
  void startGame(bool isZhAds = true) {
    adapter = std::make_shared<OTAdsToBNAdsAdpater>();
    BNADSManager::Init(adapter);
    t0 = engine::Time::time();
    adapter->Init("ads-cfg", 1, isZhAds);
  }
  std::shared_ptr<OTAdsToBNAdsAdpater> adapter;
};

TEST_F(GameAds, BeforeItStartsTheAdapterAnswersErrorForShowsAndFalseForQuestions) {
  BNADSManager::Init(std::make_shared<OTAdsToBNAdsAdpater>());
  // An installed adapter that has not started gives Error, which differs from the None of a facade
  // with no adapter.
  EXPECT_EQ(BNADSManager::ShowInterstitial(), OTAdsCode::Error);
  EXPECT_EQ(BNADSManager::ShowRewardedVideo(), OTAdsCode::Error);
  EXPECT_FALSE(BNADSManager::AdsIsPermission("rewardedvideo"));
  EXPECT_FALSE(BNADSManager::AdsIsReady("rewardedvideo"));
  BNADSManager::ShowBanner("banner");
  BNADSManager::HideBanner("banner");
  EXPECT_EQ(standIn->calls(), Calls{});
}

TEST_F(GameAds, TheGameStartsFourUnitsOnceAndAsksTheNativeSideForEachRequest) {
  startGame();
  // The second call must have no effect: one InitAds and one Create for each of the four units.
  adapter->Init("ads-cfg", 1, true);  // started once
  EXPECT_EQ(standIn->callsOf("OTPluginSDK.InitAds").size(), 1u);
  EXPECT_EQ(standIn->callsOf("OTADSWrapper.Create"),
            (Calls{"OTADSWrapper.Create(banner)", "OTADSWrapper.Create(rect)", "OTADSWrapper.Create(interstitial)",
                   "OTADSWrapper.Create(rewardedvideo)"}));
  standIn->clearCalls();

  EXPECT_EQ(BNADSManager::ShowInterstitial(), OTAdsCode::NoReady);
  EXPECT_EQ(BNADSManager::ShowRewardedVideo(), OTAdsCode::NoPermission);
  standIn->permitted = {"rewardedvideo"};
  EXPECT_EQ(BNADSManager::ShowRewardedVideo(), OTAdsCode::NoReady);
  standIn->ready = {"interstitial", "rewardedvideo"};
  // Three requests in a row succeed because the game's interstitial has no interval, which the
  // FullTime of -1 below confirms.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(BNADSManager::ShowInterstitial(), OTAdsCode::OK) << "request " << i;
  EXPECT_EQ(BNADSManager::ShowRewardedVideo(), OTAdsCode::OK);
  EXPECT_EQ(standIn->callsOf("OTADSWrapper.ShowAds"),
            (Calls{"OTADSWrapper.ShowAds(interstitial)", "OTADSWrapper.ShowAds(interstitial)",
                   "OTADSWrapper.ShowAds(interstitial)", "OTADSWrapper.ShowAds(rewardedvideo)"}));

  // A positioned banner is shown first, then placed.
  standIn->clearCalls();
  engine::Screen::setSize(640, 1136);
  // The vertical position is turned over against the screen height and only then cut: 1136 - 100.2
  // = 1035.8 becomes 1035, where cutting first would give 1036. The horizontal 120.9 becomes 120.
  BNADSManager::ShowBanner(BNADSManager::RectAdsID, {120.9f, 100.2f}, nullptr);
  BNADSManager::HideBanner(BNADSManager::RectAdsID);
  EXPECT_EQ(standIn->calls(), (Calls{"OTADSWrapper.ShowAds(rect)", "OTADSWrapper.ForceUpdatePosition(rect, 120, 1035)",
                                     "OTADSWrapper.HideAds(rect)"}));
  EXPECT_EQ(adapter->createInterstitial()->ReLoadTime(), 45);
  EXPECT_EQ(dynamic_cast<OTInterstitialUnit&>(*OTAdsManager::SP().Unit("interstitial")).FullTime(), -1);
}

// Both conditions are needed for the suffix: isZhAds and the language "zh-cn". "zh-hk" with
// isZhAds, or "zh-cn" without it, keeps the plain ids.
TEST_F(GameAds, SimplifiedChineseOffAndroidUsesTheZhUnits) {
  struct Case {
    bool isZhAds;
    const char* language;
    const char* suffix;
  } cases[] = {{true, "zh-cn", "-zh"}, {true, "en", ""}, {true, "zh-hk", ""}, {false, "zh-cn", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.isZhAds ? " off Android" : " on Android"));
    // SetUp and TearDown are run for each case, so that every one starts in a new world with an
    // empty recorder. The language is set after SetUp and before the game starts, because the ids
    // are settled at the start.
    SetUp();
    engine::platform::setLanguageOverride(c.language);
    startGame(c.isZhAds);
    const std::string s = c.suffix;
    EXPECT_EQ(standIn->callsOf("OTADSWrapper.Create"),
              (Calls{"OTADSWrapper.Create(banner" + s + ")", "OTADSWrapper.Create(rect" + s + ")",
                     "OTADSWrapper.Create(interstitial" + s + ")", "OTADSWrapper.Create(rewardedvideo" + s + ")"}));
    standIn->clearCalls();
    // The facade's own id must carry the suffix too, or the request would name a unit that was
    // never created.
    BNADSManager::ShowBanner(BNADSManager::BannerAdsID);
    EXPECT_EQ(standIn->calls(), Calls{"OTADSWrapper.ShowAds(banner" + s + ")"});
    TearDown();
  }
}

}  // namespace
