// The simulated native plugin as the game meets it on the Java wire: ads that load a moment
// later from the network's own thread, fail or are refused as --ads says; videos that reward at
// their end or report another type when closed early; the overlay's units at their place; the
// analytics log; the channel and the end of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/java/java_bridge.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "framework_reset.h"
#include "sdk/simulated/simulated_plugin_install.h"
#include "sdk/simulated/simulated_plugin_sdk.h"

namespace {

using namespace engine::java;
namespace fs = std::filesystem;

// The tests' timings hang on these numbers: a load takes 0.5 seconds, the interstitial can be
// closed after 2, and the video lasts 3. There is a "rect-zh" but on purpose no "rect", which one
// test asks for as an unknown placement.
const std::string kConfig = R"({"loadSeconds": 0.5, "units": [
  {"id": "banner", "kind": "banner"}, {"id": "rect-zh", "kind": "rect"},
  {"id": "interstitial", "kind": "interstitial", "closeAfter": 2},
  {"id": "rewardedvideo", "kind": "rewardedvideo", "seconds": 3}]})";

// What the game's listener heard, and on which threads.
struct Heard {
  // Guards the two fields below, as the callbacks write them from another thread while the test
  // goes on running frames and reading.
  std::mutex lock;
  std::vector<std::string> calls;
  // Stays true once a callback has come on the main thread, however many follow from elsewhere.
  bool onMainThread = false;
};

class SimulatedPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    // The process id keeps test processes that run at the same time out of each other's folders; a
    // folder left by an earlier process with the same id is emptied first.
    folder = fs::temp_directory_path() / ("ot_simplugin_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::platform::setDataFolder(folder.string());
  }
  void TearDown() override {
    // The Java object is let go before the plugin behind it is uninstalled.
    wrapper = JavaObject();
    uninstallSimulatedPlugin();
    // The exit test leaves a quit request on the shared frame loop, which would otherwise still be
    // set for the next test.
    engine::FrameLoop::get().clearQuit();
    resetFrameworkForTests();
    fs::remove_all(folder);
  }
  // Goes the game's way: the plugin, then the bridge, then InitAds with a listener proxy, whose
  // returned object takes the ad calls. The object is expected even for a configuration that can't
  // be read.
  void start(OTSimulatedAdsFill fill, const std::string& config = kConfig) {
    ASSERT_TRUE(installSimulatedPlugin({fill, "taptap"}));
    ASSERT_TRUE(installJavaBridge("simulated"));
    auto proxy = std::make_shared<JavaFunctionProxy>(OTPluginSDKStandIn::ListenerClassName);
    for (const char* m : {"onAdLoaded", "onAdFailedToLoad", "onAdStarted", "onAdOpened", "onAdClosed",
                          "onAdLeftApplication", "onAdRewarded", "onAdCompleted"}) {
      // Capturing m by value copies just the pointer, which is enough because it points to a
      // string literal.
      proxy->on(m, [this, m](JavaArgs& a) {
        std::lock_guard guard(heard.lock);
        std::string call = m;
        // Only the String arguments go into the text, so a reward reads "onAdRewarded
        // rewardedvideo complete", without its amount.
        for (std::size_t i = 0; i < a.size(); ++i)
          if (auto* s = std::get_if<std::string>(&a[i])) call += " " + *s;
        heard.calls.push_back(call);
        heard.onMainThread = heard.onMainThread || engine::platform::isMainThread();
        return JavaValue();
      });
    }
    wrapper = plugin().callStatic<JavaObject>("InitAds", config, 1.0f, JavaProxy::create(proxy));
    ASSERT_FALSE(wrapper.isNull());
  }
  static JavaClass plugin() { return JavaClass(OTPluginSDKStandIn::ClassName); }
  void runFor(float seconds) {
    // The small margin keeps the rounding error of the summed steps from adding a frame: 0.4
    // seconds are 8 frames of 0.05, even if the sum ends just below 0.4.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::FrameLoop::get().runFrame(0.05f);
  }
  std::vector<std::string> calls() {
    // Returns a copy made under the lock, so the caller can compare it while further callbacks
    // arrive.
    std::lock_guard guard(heard.lock);
    return heard.calls;
  }
  void clearCalls() {
    std::lock_guard guard(heard.lock);
    heard.calls.clear();
  }
  // Only starts the load; its result comes once enough frames have run, so callers follow this
  // with runFor(0.6f) or more.
  void createAndLoad(const std::string& id) {
    wrapper.call<void>("Create", id);
    wrapper.call<void>("LoadAds", id);
  }
  static engine::SceneObject* find(const std::string& path) { return engine::World::get().findByPath(path); }

  fs::path folder;
  JavaObject wrapper;
  Heard heard;
};

struct FillCase {
  const char* name;
  OTSimulatedAdsFill fill;
  const char* heard;  // after the load delay
  bool ready, permitted;
};

class LoadOutcomes : public SimulatedPlugin, public ::testing::WithParamInterface<FillCase> {};

// The two waits lie on either side of the 0.5 second delay: nothing at 0.4, the result at 0.6. A
// refused permission doesn't stop the load: that case hears onAdLoaded and is ready, and only
// IsPermission answers false.
TEST_P(LoadOutcomes, ArriveAfterTheLoadDelayFromTheNetworksThread) {
  const FillCase& c = GetParam();
  start(c.fill);
  createAndLoad("rewardedvideo");
  runFor(0.4f);
  EXPECT_TRUE(calls().empty()) << "nothing before the delay";
  runFor(0.2f);
  EXPECT_EQ(calls(), std::vector<std::string>{c.heard});
  EXPECT_FALSE(heard.onMainThread);
  EXPECT_EQ(wrapper.call<bool>("AdsIsReady", "rewardedvideo"), c.ready);
  EXPECT_EQ(wrapper.call<bool>("IsPermission", "rewardedvideo"), c.permitted);
}

// The function at the end names each run after its case, so a failure shows up as NoFill or Fail
// instead of an index.
INSTANTIATE_TEST_SUITE_P(
    Fills, LoadOutcomes,
    ::testing::Values(FillCase{"Fill", OTSimulatedAdsFill::Fill, "onAdLoaded rewardedvideo", true, true},
                      FillCase{"NoFill", OTSimulatedAdsFill::NoFill, "onAdFailedToLoad rewardedvideo no fill", false, true},
                      FillCase{"Fail", OTSimulatedAdsFill::Fail, "onAdFailedToLoad rewardedvideo network error", false,
                               true},
                      FillCase{"NoPermission", OTSimulatedAdsFill::NoPermission, "onAdLoaded rewardedvideo", true, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SimulatedPlugin, ServesOnlyThePlacementsOfItsConfigurationWithTheZhOnesAmongThem) {
  start(OTSimulatedAdsFill::Fill);
  // "rect-zh" is configured and "rect" is not: an id must match whole, and a similar one doesn't
  // stand in for it.
  createAndLoad("rect-zh");
  createAndLoad("rect");
  runFor(0.6f);
  EXPECT_EQ(calls(), (std::vector<std::string>{"onAdLoaded rect-zh", "onAdFailedToLoad rect unknown placement"}));
}

TEST_F(SimulatedPlugin, AConfigurationThatDoesNotReadLeavesEveryPlacementUnknown) {
  start(OTSimulatedAdsFill::Fill, "{not json");
  createAndLoad("banner");
  runFor(1.0f);
  EXPECT_EQ(calls(), std::vector<std::string>{"onAdFailedToLoad banner unknown placement"});
}

// The reader quotes the text around a syntax error; a configuration's may be an SDK key.
TEST_F(SimulatedPlugin, AConfigurationThatDoesNotReadIsLoggedWithoutItsText) {
  // Opened before start(), because the message is logged during InitAds. The 1:22 in it is the
  // line break inside the quoted value, the 22nd character of the first line, which JSON doesn't
  // allow there.
  engine::LogCapture log;
  start(OTSimulatedAdsFill::Fill, "{\"appKey\": \"k3ys3cret\n\"}");
  EXPECT_TRUE(log.contains("simulated plugin: InitAds: OTADSCfg:1:22: bad JSON: syntax error"));
  EXPECT_FALSE(log.contains("k3ys3cret"));
}

// The video lasts 3 seconds, so 3.2 watches it to its end and 1.0 doesn't. Closing early also
// reports onAdRewarded, with the type "skipped", so a listener must look at the type before it
// gives anything. In both cases the reward comes before onAdClosed.
TEST_F(SimulatedPlugin, AVideoWatchedToItsEndRewardsCompleteAndClosingEarlyReportsSkipped) {
  struct Case {
    const char* name;
    float watch;
    std::vector<std::string> afterClose;
  } cases[] = {
      {"Watched", 3.2f,
       {"onAdOpened rewardedvideo", "onAdStarted rewardedvideo", "onAdCompleted rewardedvideo",
        "onAdRewarded rewardedvideo complete", "onAdClosed rewardedvideo"}},
      {"ClosedEarly", 1.0f,
       {"onAdOpened rewardedvideo", "onAdStarted rewardedvideo", "onAdRewarded rewardedvideo skipped",
        "onAdClosed rewardedvideo"}},
  };
  start(OTSimulatedAdsFill::Fill);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded again for each case, as the plugin stays installed through the loop and showing a
    // video uses up its load.
    createAndLoad("rewardedvideo");
    runFor(0.6f);
    // Drops the onAdLoaded, so the list begins with the showing.
    clearCalls();
    wrapper.call<void>("ShowAds", "rewardedvideo");
    runFor(c.watch);
    engine::SceneObject* close = find("OTSimulatedAds/rewardedvideo/Close");
    ASSERT_NE(close, nullptr);
    close->getComponent<engine::Button>()->press();
    // Gives the overlay frames to take the video down and the callbacks time to arrive.
    runFor(0.1f);
    EXPECT_EQ(calls(), c.afterClose);
    EXPECT_EQ(find("OTSimulatedAds/rewardedvideo"), nullptr);
    EXPECT_FALSE(wrapper.call<bool>("AdsIsReady", "rewardedvideo")) << "shown once: the next needs a load";
  }
}

TEST_F(SimulatedPlugin, AnInterstitialClosesOnlyOnceItsCountdownIsOver) {
  start(OTSimulatedAdsFill::Fill);
  createAndLoad("interstitial");
  runFor(0.6f);
  wrapper.call<void>("ShowAds", "interstitial");
  runFor(0.5f);
  EXPECT_NE(find("OTSimulatedAds/interstitial/Countdown"), nullptr);
  EXPECT_FALSE(find("OTSimulatedAds/interstitial/Close")->activeInHierarchy());
  runFor(1.6f);
  engine::SceneObject* close = find("OTSimulatedAds/interstitial/Close");
  ASSERT_TRUE(close->activeInHierarchy());
  close->getComponent<engine::Button>()->press();
  runFor(0.1f);
  EXPECT_EQ(calls(), (std::vector<std::string>{"onAdLoaded interstitial", "onAdOpened interstitial",
                                               "onAdClosed interstitial"}));
}

TEST_F(SimulatedPlugin, BannersShowOnceLoadedAndARectangleStandsCentredOnItsPosition) {
  start(OTSimulatedAdsFill::Fill);
  wrapper.call<void>("Create", "rect-zh");
  // Shown and placed before it is loaded: both requests have to be remembered and take effect when
  // the load is done, without a second ShowAds.
  wrapper.call<void>("ShowAds", "rect-zh");
  wrapper.call<void>("ForceUpdatePosition", "rect-zh", 320, 1000);  // y from the top
  runFor(0.1f);
  EXPECT_EQ(find("OTSimulatedAds/rect-zh"), nullptr) << "not loaded yet";
  wrapper.call<void>("LoadAds", "rect-zh");
  runFor(0.6f);
  engine::SceneObject* rect = find("OTSimulatedAds/rect-zh");
  ASSERT_NE(rect, nullptr);
  auto* canvas = rect->getComponentInParent<engine::Canvas>();
  // The layout is brought up to date first, so the position read below is the current one.
  canvas->updateLayout();
  const engine::Vec2 centre = canvas->worldToScreenPoint(rect->rect()->position());
  EXPECT_NEAR(centre.x, 320, 1);
  // The 1000 was counted from the top, while the canvas gives y from the bottom, hence the
  // subtraction. One pixel of tolerance allows for rounding.
  EXPECT_NEAR(centre.y, engine::Screen::height() - 1000, 1);
  wrapper.call<void>("HideAds", "rect-zh");
  runFor(0.1f);
  EXPECT_EQ(find("OTSimulatedAds/rect-zh"), nullptr);
}

TEST_F(SimulatedPlugin, AnalyticsGoToTheLogTheChannelIsTheOptionsAndExitEndsTheGame) {
  start(OTSimulatedAdsFill::Fill);
  JavaObject analytics = plugin().callStatic<JavaObject>("InitAnalysis", "{}");
  analytics.call<void>("onBegin", "s1");
  analytics.call<void>("onFaild", "s1", "");
  analytics.call<void>("CustomEvent", "shop", JavaObject::null("java.util.HashMap"));
  // Read while the plugin is still running and with no frame in between, so each line must have
  // reached the file by the time its call returned.
  std::ifstream in(folder / OTPluginSDKStandIn::AnalyticsLogName);
  std::vector<std::string> lines;
  // Cuts off what stands before the first tab. A line without a tab stays whole, because npos + 1
  // wraps round to 0.
  for (std::string l; std::getline(in, l);) lines.push_back(l.substr(l.find('\t') + 1));
  // An empty reason keeps its tab at the end of the line, and a null map is written as "null", so
  // the two can be told apart.
  EXPECT_EQ(lines, (std::vector<std::string>{"onBegin\ts1", "onFaild\ts1\t", "CustomEvent\tshop\tnull"}));

  EXPECT_EQ(plugin().callStatic<std::string>("GetChannelName"), "taptap");
  EXPECT_FALSE(engine::FrameLoop::get().quitRequested());
  // Sets only a request on the frame loop; the process goes on, which lets the test look at the
  // flag.
  plugin().callStatic<void>("ExiteGame");
  EXPECT_TRUE(engine::FrameLoop::get().quitRequested());
}

}  // namespace
