#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/java/java_bridge.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "framework_reset.h"
#include "plugin_stand_in.h"
#include "sdk/plugin/android/ot_plugin_sdk_android.h"
#include "sdk/plugin/ot_plugin_sdk_mgr.h"
#include "sdk/plugin/ot_plugin_sdk_utils.h"

using engine::java::JavaClass;
using engine::java::JavaObject;
using engine::java::JavaValue;
using Calls = std::vector<std::string>;

namespace {

// The Android system over the recording stand-in, with all three services started.
class AndroidPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    standIn = &PluginStandIn::install();
  }
  void TearDown() override { resetFrameworkForTests(); }

  void start(bool services = true) {
    ASSERT_TRUE(engine::java::installJavaBridge("simulated"));
    OTPluginSDKMgr::Init(std::make_shared<OTPluginSDKAndroid>());
    if (!services) return;
    OTPluginSDKMgr::InitADS("ads-cfg", 1.5f);
    OTPluginSDKMgr::InitAnalysis("analytics-cfg");
    OTPluginSDKMgr::InitOtherSDK("other-cfg");
    // Drops the records of the three inits, so a test sees only the calls it makes itself.
    standIn->clearCalls();
  }

  PluginStandIn* standIn = nullptr;
};

TEST_F(AndroidPlugin, EveryCallReachesItsJavaMethodWithTheWiresTypes) {
  // Set up by hand rather than by start(), because the inits are rows of the table themselves and
  // must be recorded.
  ASSERT_TRUE(engine::java::installJavaBridge("simulated"));
  OTPluginSDKMgr::Init(std::make_shared<OTPluginSDKAndroid>());
  standIn->ready = {"banner"};
  standIn->permitted = {"rewardedvideo"};
  standIn->channelName = "oppo";
  // Fetches the plugin when a row runs, not when the table is built; at that point InitADS has not
  // yet run. The rows therefore depend on their order, with the inits first.
  auto ads = [] { return OTPluginSDKMgr::OTADSPlugin(); };
  auto analysis = [] { return OTPluginSDKMgr::OTAnalysisPlugin(); };
  struct Case {
    // Rows for void methods use the comma operator: the call is made and the empty text after it
    // becomes the answer. The recorded text shows the wire type too, as a float carries an f
    // (1.5f) and an int does not (100).
    std::function<std::string()> call;  // answers what the call returned, if anything
    std::string expectedCall;
    std::string expectedAnswer;
  } cases[] = {
      {[] { return OTPluginSDKMgr::InitADS("ads-cfg", 1.5f), ""; },
       "OTPluginSDK.InitAds(ads-cfg, 1.5f, com.oltra.otpluginsdk.OTADSListener)", ""},
      {[] { return OTPluginSDKMgr::InitAnalysis("analytics-cfg"), ""; }, "OTPluginSDK.InitAnalysis(analytics-cfg)", ""},
      {[] { return OTPluginSDKMgr::InitOtherSDK("other-cfg"), ""; }, "OTPluginSDK.InitOtherSDK(other-cfg)", ""},
      {[] { return OTPluginSDKMgr::ChannelName(); }, "OTPluginSDK.GetChannelName()", "oppo"},
      {[] { return OTPluginSDKMgr::ExiteGame(), ""; }, "OTPluginSDK.ExiteGame()", ""},
      {[&] { return ads()->Create("banner"), ""; }, "OTADSWrapper.Create(banner)", ""},
      {[&] { return ads()->LoadAds("banner"), ""; }, "OTADSWrapper.LoadAds(banner)", ""},
      {[&] { return ads()->ShowAds("banner"), ""; }, "OTADSWrapper.ShowAds(banner)", ""},
      {[&] { return ads()->HideAds("banner"), ""; }, "OTADSWrapper.HideAds(banner)", ""},
      {[&] { return std::string(ads()->AdsIsReady("banner") ? "true" : "false"); }, "OTADSWrapper.AdsIsReady(banner)", "true"},
      {[&] { return std::string(ads()->AdsIsReady("rect") ? "true" : "false"); }, "OTADSWrapper.AdsIsReady(rect)", "false"},
      {[&] { return ads()->ForceUpdatePosition("rect", 100, 1869), ""; }, "OTADSWrapper.ForceUpdatePosition(rect, 100, 1869)", ""},
      {[&] { return ads()->Destory("rect"), ""; }, "OTADSWrapper.Destory(rect)", ""},
      {[&] { return std::string(ads()->IsPermission("rewardedvideo") ? "true" : "false"); },
       "OTADSWrapper.IsPermission(rewardedvideo)", "true"},
      {[&] { return analysis()->onBegin("1"), ""; }, "OTAnalysisWrapper.onBegin(1)", ""},
      {[&] { return analysis()->onCompleted("观看视频"), ""; }, "OTAnalysisWrapper.onCompleted(观看视频)", ""},
      {[&] { return analysis()->onFaild("1", ""), ""; }, "OTAnalysisWrapper.onFaild(1, )", ""},
      {[&] { return analysis()->CustomEvent("share", {}), ""; }, "OTAnalysisWrapper.CustomEvent(share, null)", ""},
      {[] { return OTPluginSDKMgr::OTOtherSDKPlugin()->CustomMethod("OppoGameCenter", "DoGetVerifiedInfo"), ""; },
       "OTOtherSDKWrapper.CustomMethod(OppoGameCenter, DoGetVerifiedInfo)", ""},
  };
  engine::LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expectedCall);
    // Cleared for each row, so comparing with a list of one proves that the call made exactly one
    // Java call and no other.
    standIn->clearCalls();
    EXPECT_EQ(c.call(), c.expectedAnswer);
    EXPECT_EQ(standIn->calls(), Calls{c.expectedCall});
  }
  EXPECT_EQ(log.lines(), Calls{}) << "a call with the wrong Java types fails and is logged";
}

// The parameters as the Java map holds them: Strings as texts, Doubles as numbers.
OTAnalysisParams javaMapContents(const JavaObject& map, const OTAnalysisParams& keys) {
  // Looks up only the keys that are expected, so the size check is what notices an entry too many.
  // A value that is neither a Double nor a String is left out of the result, and the caller's
  // comparison then fails.
  OTAnalysisParams out;
  EXPECT_EQ(map.call<int>("size"), static_cast<int>(keys.size()));
  for (const auto& [key, ignored] : keys) {
    // Map.get is declared with Object for both its parameter and its result, while the key here is
    // a String, so the signature is spelled out.
    JavaValue v = map.callSig<JavaValue>("get", "(Ljava/lang/Object;)Ljava/lang/Object;", JavaClass("java.lang.String").construct(key));
    JavaObject value = std::get<JavaObject>(v);
    if (value.className() == "java.lang.Double") out[key] = value.call<double>("doubleValue");
    else if (value.className() == "java.lang.String") out[key] = value.call<std::string>("toString");
  }
  return out;
}

// The numbers are compared exactly, so one shortened on its way would fail: 1.0 / 3 cut to six
// decimals would come back as 0.333333. An absent value is expected as the empty text, not as a
// missing key or a Java null.
TEST_F(AndroidPlugin, CustomEventSendsNumbersAsDoublesAndEverythingElseAsStrings) {
  start();
  struct Case {
    const char* what;
    OTAnalysisParams parameters;
    OTAnalysisParams arrives;
  } cases[] = {
      {"a text and a number", {{"level", std::string("Level1")}, {"score", 12.5}}, {{"level", std::string("Level1")}, {"score", 12.5}}},
      {"the empty text", {{"cause", std::string("")}}, {{"cause", std::string("")}}},
      {"an absent value", {{"extra", std::monostate{}}}, {{"extra", std::string("")}}},
      {"numbers that need every digit", {{"third", 1.0 / 3}, {"huge", 1e300}, {"negative", -0.0625}},
       {{"third", 1.0 / 3}, {"huge", 1e300}, {"negative", -0.0625}}},
  };
  engine::LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    standIn->clearCalls();
    OTPluginSDKMgr::OTAnalysisPlugin()->CustomEvent("evt", c.parameters);
    ASSERT_EQ(standIn->calls(), Calls{"OTAnalysisWrapper.CustomEvent(evt, java.util.HashMap)"});
    // Index 1 is the map, after the event's name at index 0.
    EXPECT_EQ(javaMapContents(std::get<JavaObject>(standIn->lastArgs("CustomEvent")[1]), c.arrives), c.arrives);
  }
  EXPECT_EQ(log.lines(), Calls{}) << "no NumberFormatException";
}

// Each row breaks one thing on the Java side and runs the same sequence of calls. The neutral
// answers are false for a question and the empty text for the channel, and the damage stays local:
// when IsPermission throws, AdsIsReady still answers true, and when InitAds gives null, the
// channel is still "default".
TEST_F(AndroidPlugin, AMissingOrFailingJavaSideIsLoggedAndAnswersNeutrally) {
  struct Case {
    const char* what;
    std::function<void(PluginStandIn&)> arrange;
    bool ready, permitted;
    const char* channel;
    const char* logged;
  } cases[] = {
      {"no Java bridge", [](PluginStandIn&) { engine::java::uninstallJavaBridge(); }, false, false, "", "the native plugin is off"},
      {"the inits give null", [](PluginStandIn& s) { s.nullInits = {"InitAds", "InitAnalysis", "InitOtherSDK"}; },
       false, false, "default", "InitAds gave no object"},
      {"InitAds throws", [](PluginStandIn& s) { s.throwingMethod = "InitAds"; }, false, false, "default",
       "InitAds failed: java.lang.RuntimeException"},
      {"a question throws", [](PluginStandIn& s) { s.throwingMethod = "IsPermission"; }, true, false, "default",
       "IsPermission failed"},
      {"GetChannelName throws", [](PluginStandIn& s) { s.throwingMethod = "GetChannelName"; }, true, true, "",
       "GetChannelName failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resetFrameworkForTests();
    standIn = &PluginStandIn::install();
    // Java would answer true to both questions for "banner", so a false in the table can only come
    // from the failure.
    standIn->ready = standIn->permitted = {"banner"};
    ASSERT_TRUE(engine::java::installJavaBridge("simulated"));
    c.arrange(*standIn);
    // Opened before Init, because several rows expect a message that is logged while the services
    // start.
    engine::LogCapture log;
    OTPluginSDKMgr::Init(std::make_shared<OTPluginSDKAndroid>());
    OTPluginSDKMgr::InitADS("cfg", 1);
    OTPluginSDKMgr::InitAnalysis("cfg");
    OTPluginSDKMgr::InitOtherSDK("cfg");
    auto ads = OTPluginSDKMgr::OTADSPlugin();
    // Holds even when InitAds failed or there is no bridge, so callers need no null check once a
    // system is installed. Without a system the manager does give null, as the PluginManager test
    // shows.
    ASSERT_NE(ads, nullptr) << "a plugin object that does nothing";
    ads->Create("banner");
    EXPECT_EQ(ads->AdsIsReady("banner"), c.ready);
    EXPECT_EQ(ads->IsPermission("banner"), c.permitted);
    // No answer is checked for these two; they must simply return in each row, also when their
    // Java objects are missing.
    OTPluginSDKMgr::OTAnalysisPlugin()->CustomEvent("evt", {{"n", 1.0}});
    OTPluginSDKMgr::OTOtherSDKPlugin()->CustomMethod("OppoGameCenter", "JumpLeisureSubject");
    EXPECT_EQ(OTPluginSDKMgr::ChannelName(), c.channel);
    EXPECT_TRUE(log.contains(c.logged)) << "log: " << ::testing::PrintToString(log.lines());
  }
}

// Records what the plugin's listener heard.
class HeardListener : public IOTADSListener {
 public:
  Calls heard;
  void onAdLoaded(const std::string& id) override { heard.push_back("loaded " + id); }
  void onAdFailedToLoad(const std::string& id, const std::string& why) override { heard.push_back("failed " + id + " " + why); }
  void onAdStarted(const std::string& id) override { heard.push_back("started " + id); }
  void onAdOpened(const std::string& id) override { heard.push_back("opened " + id); }
  void onAdClosed(const std::string& id) override { heard.push_back("closed " + id); }
  void onAdLeftApplication(const std::string& id) override { heard.push_back("left " + id); }
  void onAdRewarded(const std::string& id, const std::string& type, float amount) override {
    // Cut to an int to keep the text short: 3.0f is recorded as "3", where std::to_string of the
    // float would give "3.000000".
    heard.push_back("rewarded " + id + " " + type + " " + std::to_string(static_cast<int>(amount)));
  }
  void onAdCompleted(const std::string& id) override { heard.push_back("completed " + id); }
};

TEST_F(AndroidPlugin, TheListenerProxyHandsJavasCallbacksToTheAdsListenerUnchanged) {
  start();
  // The proxy was handed over by InitADS within start(); without it, report would have nothing to
  // call.
  ASSERT_TRUE(standIn->listener);
  HeardListener listener;
  // The manager is given the address of a local object, so the listener must be taken off again
  // before the test ends; the nullptr below does that as well as making a case of its own.
  OTPluginSDKMgr::ADSListener(&listener);
  standIn->report("onAdLoaded", "banner");
  standIn->report("onAdFailedToLoad", "rect", "no fill");
  standIn->report("onAdStarted", "rewardedvideo");
  standIn->report("onAdOpened", "interstitial");
  standIn->report("onAdClosed", "interstitial");
  standIn->report("onAdLeftApplication", "banner");
  standIn->report("onAdRewarded", "rewardedvideo", "complete", 3.0f);
  standIn->report("onAdCompleted", "rewardedvideo");
  EXPECT_EQ(listener.heard, (Calls{"loaded banner", "failed rect no fill", "started rewardedvideo", "opened interstitial",
                                   "closed interstitial", "left banner", "rewarded rewardedvideo complete 3",
                                   "completed rewardedvideo"}));

  // Three callbacks that must be dropped with one log line each: an int where the id's String
  // belongs, a reward without its amount, and a good callback while no listener is set. The
  // capture starts here so that the eight delivered ones are not counted.
  engine::LogCapture log;
  listener.heard.clear();
  standIn->report("onAdLoaded", 7);
  standIn->report("onAdRewarded", "rewardedvideo", "complete");
  OTPluginSDKMgr::ADSListener(nullptr);
  standIn->report("onAdLoaded", "banner");
  EXPECT_EQ(listener.heard, Calls{});
  EXPECT_EQ(log.lines().size(), 3u) << "each dropped callback is logged";
  // A method name the proxy doesn't know is no dropped callback: it comes back to the Java side as
  // an exception.
  EXPECT_THROW(standIn->report("onAdExploded", "banner"), engine::java::JavaException);
}

TEST(PluginManager, BeforeItsSystemIsInstalledTheManagerLogsAndAnswersNothing) {
  // A plain TEST has no fixture to clean up for it, so the reset stands at the start and again at
  // the end.
  resetFrameworkForTests();
  EXPECT_THROW(
      {
        try {
          OTPluginSDKMgr::Init(nullptr);
        } catch (const std::invalid_argument& e) {
          // EXPECT_THROW checks only the type, so the text is compared in here and the exception
          // is thrown on for the outer check.
          EXPECT_STREQ(e.what(), "System is Null");
          throw;
        }
      },
      std::invalid_argument);
  engine::LogCapture log;
  // Init(nullptr) left no system installed, so these calls must return without one.
  OTPluginSDKMgr::InitADS("cfg", 1);
  OTPluginSDKMgr::ExiteGame();
  OTPluginSDKMgr::SetAppPauseOnBackground(true);
  EXPECT_EQ(OTPluginSDKMgr::ChannelName(), "");
  EXPECT_EQ(OTPluginSDKMgr::OTADSPlugin(), nullptr);
  EXPECT_EQ(OTPluginSDKMgr::OTAnalysisPlugin(), nullptr);
  EXPECT_EQ(OTPluginSDKMgr::OTOtherSDKPlugin(), nullptr);
  EXPECT_TRUE(log.contains("ExiteGame before the plugin system is installed"));
  resetFrameworkForTests();
}

// Screen points count y from the bottom, the native side from the top. For a height of 1920, the
// point (100.7, 50.2) gives x 100 and y 1920 - 50.2 = 1869.8, cut to 1869; rounding would give
// 1870. In the last row -0.5 becomes 0, where rounding down would give -1.
TEST(BannerPosition, TheNativeSideCountsWholePixelsFromTheTopOfTheScreen) {
  resetFrameworkForTests();
  struct Case {
    const char* what;
    bool throughCamera;
    int screenHeight;
    engine::Vec2 point;  // a screen point; through the camera, the world point that shows there
    OTScreenPoint expected;
  } cases[] = {
      {"through the camera", true, 1920, {100.7f, 50.2f}, {100, 1869}},
      {"through the camera, the top edge", true, 1920, {0.0f, 1920.0f}, {0, 0}},
      {"a screen point without a camera", false, 800, {300, 400}, {300, 400}},
      {"truncated toward zero", false, 800, {-0.5f, 799.5f}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the camera is used, since both the camera's mapping and the flip of y depend on
    // the screen's height.
    engine::Screen::setSize(1080, c.screenHeight);
    auto* camera = engine::World::get().createObject("Main Camera")->addComponent<engine::Camera>();
    // Away from the origin, so a conversion that ignored the camera's position would miss the
    // expected point.
    camera->sceneObject()->transform()->setPosition({3, -2, -10});
    // Goes backwards from the wanted screen point to the world point that shows there, and the
    // function under test has to find the way back. Without a camera the point is passed as it is.
    engine::Vec2 world = c.throughCamera ? camera->screenToWorldPoint({c.point.x, c.point.y, 10}).xy() : c.point;
    EXPECT_EQ(OTPluginSDKUtils::GetCustomBannerPosition(world, c.throughCamera ? camera : nullptr), c.expected);
    // Destroyed at once, so the next row's "Main Camera" is the only one in the world.
    engine::World::get().destroyImmediate(camera->sceneObject());
  }
  resetFrameworkForTests();
}

}  // namespace
