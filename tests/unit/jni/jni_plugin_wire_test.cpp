// The native plugin's and the dialog class's wire on a real VM, against the Java stand-ins of
// java/: every call arrives with its exact Java types, the listener's callbacks come from the
// plugin's own thread and reach the main thread through Loom, dialogs answer through the message
// to "OTDialogManager".
#include <chrono>
#include <mutex>
#include <thread>

#include "core/loom.h"
#include "engine/platform/log.h"
#include "jni_support.h"
#include "ui/ot_dialog_manager.h"

using namespace engine::java;

namespace {

// Calls the plugin's Java classes through JavaClass and JavaObject, then compares the text from
// takeLog(), which names each call with its Java argument types. Callbacks travel the other way: a
// listener proxy is called on a thread of the plugin, queues its text through Loom, and the test
// runs frames until that text appears in a shared ListenerRecord. Dialog answers need frames too
// before their C++ callbacks run. The fixture empties the log before each test, so an expected log
// holds only that test's own calls.
const char* const kPlugin = "com.oltra.otpluginsdk.OTPluginSDK";
const char* const kListener = "com.oltra.otpluginsdk.OTADSListener";

// An ads listener as the game builds one: each callback notes its thread, then carries its
// arguments to the main thread.
struct ListenerRecord {
  // Guards both fields below: the plugin's thread writes the flag while the main thread appends to
  // the list and reads it.
  std::mutex lock;
  // Never cleared within a test, so the counts the tests wait for are cumulative.
  std::vector<std::string> onMain;
  // Sticky: once a callback has run on the main thread, later ones on other threads do not reset
  // it.
  bool everOnMainThread = false;
};

// Call this on the main thread, because the calling thread's id is kept as the main one. The
// lambdas hold the record by shared pointer, so a callback or queued action that runs late still
// has a live record to write to.
std::shared_ptr<JavaFunctionProxy> makeAdsListener(std::shared_ptr<ListenerRecord> record) {
  auto listener = std::make_shared<JavaFunctionProxy>(kListener);
  const std::thread::id main = std::this_thread::get_id();
  for (const char* name : {"onAdLoaded", "onAdFailedToLoad", "onAdStarted", "onAdOpened", "onAdClosed",
                           "onAdLeftApplication", "onAdRewarded", "onAdCompleted"}) {
    listener->on(name, [record, main, name = std::string(name)](JavaArgs& a) {
      // The callbacks differ in length but agree by position: text, text, then a float. std::get
      // throws if Java's value arrived as another type. std::to_string writes six decimals, so a
      // reward of 1 reads "onAdRewarded(rewardedvideo, complete, 1.000000)".
      std::string call = name + "(" + std::get<std::string>(a[0]);
      if (a.size() > 1) call += ", " + std::get<std::string>(a[1]);
      if (a.size() > 2) call += ", " + std::to_string(std::get<float>(a[2]));
      call += ")";
      {
        // This scope ends before the action is queued. The action takes the same non-recursive
        // mutex, so holding it any longer would block the main thread, or deadlock if the action
        // ran at once.
        std::lock_guard guard(record->lock);
        record->everOnMainThread |= std::this_thread::get_id() == main;
      }
      Loom::QueueOnMainThread([record, call, main](const std::any&) {
        std::lock_guard guard(record->lock);
        // A wrong thread changes the recorded text, so the plain list comparisons in the tests
        // fail on it as well.
        record->onMain.push_back(call + (std::this_thread::get_id() == main ? "" : " off the main thread"));
      });
      return JavaValue();
    });
  }
  return listener;
}

class PluginWire : public jnitest::JniFixture {
 protected:
  // The base set-up resets the framework, so Loom is initialised after it, not before.
  void SetUp() override {
    JniFixture::SetUp();
    Loom::Initialize();
  }
  // Runs frames until the listener has seen `count` callbacks on the main thread (or 3 s pass).
  std::vector<std::string> mainThreadCalls(ListenerRecord& record, std::size_t count) {
    // 300 rounds with a 10 ms sleep make the 3 s; the time spent in the frames comes on top.
    for (int i = 0; i < 300; ++i) {
      frame();
      {
        // Released before the sleep, so that the plugin's thread can note its next callback
        // meanwhile.
        std::lock_guard guard(record.lock);
        // May return more than `count` entries if several arrived in the same frame.
        if (record.onMain.size() >= count) return record.onMain;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // On a timeout the partial list is returned, so the caller's comparison fails and prints what
    // did arrive.
    std::lock_guard guard(record.lock);
    return record.onMain;
  }
};

// The log is compared as one string, so a missing, extra or reordered call fails just as a wrong
// type does.
TEST_F(PluginWire, EveryStaticAndInstanceCallArrivesWithItsJavaTypes) {
  JavaClass plugin(kPlugin);
  auto record = std::make_shared<ListenerRecord>();
  // The C++ argument types decide the Java ones: 0.5f has to arrive as `float 0.5`, and the plain
  // integers further down as `int`. A double literal here would ask for a different Java
  // signature.
  JavaObject ads = plugin.callStatic<JavaObject>("InitAds", "ads cfg", 0.5f, JavaProxy::create(makeAdsListener(record)));
  JavaObject analysis = plugin.callStatic<JavaObject>("InitAnalysis", "analytics cfg");
  JavaObject other = plugin.callStatic<JavaObject>("InitOtherSDK", "other cfg");
  plugin.callStatic<void>("SetAppPauseOnBackground", true);
  plugin.callStatic<void>("ExiteGame");
  EXPECT_EQ(plugin.callStatic<std::string>("GetChannelName"), "default");
  ads.call<void>("Create", "banner");
  ads.call<void>("LoadAds", "banner");
  ads.call<void>("ShowAds", "banner");
  ads.call<void>("HideAds", "banner");
  // The answer is ignored, as no ad was waited for, but <bool> still matters: a JNI method is
  // looked up by its return type too.
  ads.call<bool>("AdsIsReady", "banner");
  ads.call<void>("ForceUpdatePosition", "banner", 100, 1869);
  ads.call<void>("Destory", "banner");
  EXPECT_TRUE(ads.call<bool>("IsPermission", "rewardedvideo"));
  analysis.call<void>("onBegin", "s1");
  analysis.call<void>("onCompleted", "s1");
  // Text outside ASCII checks the string conversion in both directions, since the log comes back
  // as a Java string.
  analysis.call<void>("onFaild", "观看视频", "closed");
  other.call<void>("CustomMethod", "OppoGameCenter", "DoGetVerifiedInfo");
  EXPECT_EQ(takeLog(),
            "OTPluginSDK.InitAds(String \"ads cfg\", float 0.5, OTADSListener)\n"
            "OTPluginSDK.InitAnalysis(String \"analytics cfg\")\n"
            "OTPluginSDK.InitOtherSDK(String \"other cfg\")\n"
            "OTPluginSDK.SetAppPauseOnBackground(boolean true)\n"
            "OTPluginSDK.ExiteGame()\n"
            "OTPluginSDK.GetChannelName()\n"
            "OTADSWrapper.Create(String \"banner\")\n"
            "OTADSWrapper.LoadAds(String \"banner\")\n"
            "OTADSWrapper.ShowAds(String \"banner\")\n"
            "OTADSWrapper.HideAds(String \"banner\")\n"
            "OTADSWrapper.AdsIsReady(String \"banner\")\n"
            "OTADSWrapper.ForceUpdatePosition(String \"banner\", int 100, int 1869)\n"
            "OTADSWrapper.Destory(String \"banner\")\n"
            "OTADSWrapper.IsPermission(String \"rewardedvideo\")\n"
            "OTAnalysisWrapper.onBegin(String \"s1\")\n"
            "OTAnalysisWrapper.onCompleted(String \"s1\")\n"
            "OTAnalysisWrapper.onFaild(String \"观看视频\", String \"closed\")\n"
            "OTOtherSDKWrapper.CustomMethod(String \"OppoGameCenter\", String \"DoGetVerifiedInfo\")");
}

// Parameter maps as the analytics side builds them: java.lang.String keys, String values for text
// and java.lang.Double for numbers, and no map at all without parameters.
TEST_F(PluginWire, CustomEventMapsCarryStringsAndDoublesOrNull) {
  JavaObject analysis = JavaClass(kPlugin).callStatic<JavaObject>("InitAnalysis", "cfg");
  JavaClass string("java.lang.String");
  JavaClass boxedDouble("java.lang.Double");
  // Java declares put with Object parameters and an Object result, and JNI needs exactly that
  // descriptor. One derived from the actual String and Double arguments would not match, hence
  // callSig.
  const std::string put = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";
  // 4 is the initial capacity, not a limit on the entries.
  JavaObject map = JavaClass("java.util.HashMap").construct(4);
  map.callSig<JavaObject>("put", put, string.construct("level"), string.construct("s1"));
  // The Double is built from text, so Java does the parsing: "12.5" is logged as `Double 12.5`.
  map.callSig<JavaObject>("put", put, string.construct("score"), boxedDouble.construct("12.5"));
  // What is not a number travels as text: an absent value, the empty text, other text.
  map.callSig<JavaObject>("put", put, string.construct("absent"), string.construct(""));
  map.callSig<JavaObject>("put", put, string.construct("name"), string.construct("abc"));
  analysis.call<void>("CustomEvent", "level_end", map);
  // A null with a class name and an empty JavaObject without one must both reach the same method
  // and arrive as null.
  analysis.call<void>("CustomEvent", "start", JavaObject::null("java.util.HashMap"));
  analysis.call<void>("CustomEvent", "start", JavaObject());
  // The keys are expected in alphabetical order, not in the order of the puts (level, score,
  // absent, name).
  EXPECT_EQ(takeLog(),
            "OTPluginSDK.InitAnalysis(String \"cfg\")\n"
            "OTAnalysisWrapper.CustomEvent(String \"level_end\", HashMap{String \"absent\"=String \"\", "
            "String \"level\"=String \"s1\", String \"name\"=String \"abc\", String \"score\"=Double 12.5})\n"
            "OTAnalysisWrapper.CustomEvent(String \"start\", null)\n"
            "OTAnalysisWrapper.CustomEvent(String \"start\", null)");
  // Why: java.lang.Double refuses such text; the bridge logs that and answers no object.
  engine::LogCapture log;
  EXPECT_TRUE(boxedDouble.construct("").isNull());
  EXPECT_TRUE(log.contains("java.lang.NumberFormatException"));
}

TEST_F(PluginWire, ListenerCallbacksComeFromThePluginsThreadAndReachTheMainThreadThroughLoom) {
  auto record = std::make_shared<ListenerRecord>();
  JavaObject ads = JavaClass(kPlugin).callStatic<JavaObject>("InitAds", "cfg", 1.0f, JavaProxy::create(makeAdsListener(record)));
  ads.call<void>("Create", "rewardedvideo");
  ads.call<void>("LoadAds", "rewardedvideo");
  // The load is answered later from another thread, so this wait has to come before AdsIsReady is
  // expected to be true.
  EXPECT_EQ(mainThreadCalls(*record, 1), std::vector<std::string>{"onAdLoaded(rewardedvideo)"});
  EXPECT_TRUE(ads.call<bool>("AdsIsReady", "rewardedvideo"));
  ads.call<void>("ShowAds", "rewardedvideo");
  // Six in total: the one load from before plus the five callbacks of a single showing, in this
  // order.
  EXPECT_EQ(mainThreadCalls(*record, 6),
            (std::vector<std::string>{"onAdLoaded(rewardedvideo)", "onAdOpened(rewardedvideo)", "onAdStarted(rewardedvideo)",
                                      "onAdRewarded(rewardedvideo, complete, 1.000000)", "onAdCompleted(rewardedvideo)",
                                      "onAdClosed(rewardedvideo)"}));
  // Static state on the Java side, which outlives this test; the fixture's SetUp calls `reset` on
  // the same class.
  JavaClass("com.oltra.standin.StandInSettings").callStatic<void>("setFill", false);
  ads.call<void>("LoadAds", "rewardedvideo");
  // The seventh entry is the new one, so the last element is the answer to the second load.
  EXPECT_EQ(mainThreadCalls(*record, 7).back(), "onAdFailedToLoad(rewardedvideo, no fill)");
  EXPECT_FALSE(record->everOnMainThread);
}

TEST_F(PluginWire, DialogsAnswerThroughTheMessageToOTDialogManager) {
  // No lock guards this list: it relies on the answers being delivered on this thread, inside
  // frame().
  std::vector<bool> answers;
  auto& manager = OTDialogManager::SP();
  auto ok = manager.ShowDialogOK("Title", "视频广告未填充!", "OK", "Cancel", [&](bool b) { answers.push_back(b); });
  auto close = manager.ShowDialogClose("", "msg", "Close", [&](bool b) { answers.push_back(b); });
  // An answer finds its dialog by ID alone, so the rest makes sense only with valid and distinct
  // IDs.
  ASSERT_GT(ok->ID, 0);
  ASSERT_NE(close->ID, ok->ID);
  JavaClass dialogs(OTDialogManager::JavaClassName);
  EXPECT_TRUE(dialogs.callStatic<bool>("answer", ok->ID, true));
  EXPECT_TRUE(dialogs.callStatic<bool>("answer", close->ID, false));
  for (int i = 0; i < 300 && answers.size() < 2; ++i) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Each callback got its own answer, in the order given: true for the first dialog, false for the
  // second.
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  manager.DissmissDialog(ok->ID);
  EXPECT_EQ(takeLog(),
            "OTDialogManager.OTShowDialogOK(String \"Title\", String \"视频广告未填充!\", String \"OK\", String \"Cancel\")\n"
            "OTDialogManager.OTShowDialogClose(String \"\", String \"msg\", String \"Close\")\n"
            "OTDialogManager.OTDissmissDialog(int " + std::to_string(ok->ID) + ")");
}

}  // namespace
