/*
 * Checks how AdsUtils asks for a rewarded video and hands its result back to the caller. A request
 * is refused with a dialog when permission or a ready video is lacking; otherwise it goes to the
 * adapter given to BNADSManager::Init and stays pending until a RewardedVideoOver_ADS event is
 * executed. ManualAdapter posts nothing itself, so a test decides through postResult when the wait
 * ends, while the debug adapter answers within the request. What the handlers receive collects as
 * text in heard, which the tests compare whole.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "sdk/ads_debug.h"
#include "sdk_test_support.h"
#include "ui/ot_dialog_simulated.h"

namespace {

// An ads layer that permits and has videos as told, and reports results only when the test posts.
class ManualAdapter : public AdsDebug {
 public:
  bool permitted = true;
  bool ready = true;
  int videosShown = 0;
  OTAdsCode ShowRewardedVideo() override { ++videosShown; return OTAdsCode::OK; }
  bool AdsIsPermission(const std::string&) override { return permitted; }
  bool AdsIsReady(const std::string&) override { return ready; }
};

class RewardedVideo : public FacadeFixture {
 protected:
  // A caller's handler that records what it was given.
  OTEventHandler caller(const std::string& name) {
    // Holds the fixture's pointer but its own copy of name, so it may outlive the call to caller()
    // but not the test. A true result for "hint" is recorded as
    // "hint:RewardedVideoOverADS:1:true".
    return [this, name](const std::string& tag, OTEventArgs& args) {
      std::string got = name + ":" + tag + ":" + std::to_string(args.size());
      // OTEventArg gives a pointer, null when there is no bool at that index; the text then ends
      // after the count, so a missing bool can't pass for false.
      if (const bool* rewarded = OTEventArg<bool>(args, 0)) got += *rewarded ? ":true" : ":false";
      heard.push_back(got);
    };
  }
  // Takes the arguments by value, so a handler that changes them through its reference leaves the
  // caller's table alone.
  void postResult(OTEventArgs args) { OTEventManager::SP().ExecuteEvent(BNADSManager::RewardedVideoOver_ADS, args); }
  std::vector<OTSimulatedDialog> dialogs() { return OTDialogStandIn::current()->openDialogs(); }

  std::vector<std::string> heard;
};

TEST_F(RewardedVideo, RefusalsAreExplainedInADialogInTheSystemLanguage) {
  struct Case {
    const char* language;
    bool permitted;
    const char* message;
    const char* close;
  } cases[] = {
      {"zh-cn", false, "没有权限，无法获得广告!", "关闭"},
      {"zh-cn", true, "视频广告未填充!", "关闭"},
      {"zh-hk", false, "No Permission!", "close"},
      {"zh-hk", true, "No RewardedVideo!", "close"},
      {"ja", true, "No RewardedVideo!", "close"},
      {"ko", false, "No Permission!", "close"},
      {"fr", false, "No Permission!", "close"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.permitted ? " not ready" : " no permission"));
    // The texts are fixed by the first request after a reset, so without this the later rows would
    // still show the first row's language.
    resetAll();
    engine::platform::setLanguageOverride(c.language);
    auto adapter = std::make_shared<ManualAdapter>();
    adapter->permitted = c.permitted;
    // Not ready in any row, so the rows with permitted false also show that the permission is
    // judged before the readiness.
    adapter->ready = false;
    BNADSManager::Init(adapter);

    AdsUtils::SP().ShowRewardedVideo(caller("tap"));
    auto open = dialogs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].title, "");
    EXPECT_EQ(open[0].msg, c.message);
    EXPECT_EQ(open[0].close, c.close);
    EXPECT_EQ(adapter->videosShown, 0);
    EXPECT_FALSE(AdsUtils::SP().IsPending());
  }
}

TEST_F(RewardedVideo, ATapBeforeTheAdsLayerIsInstalledIsRefusedForPermissionAndItsHandlerDropped) {
  AdsUtils::SP().ShowRewardedVideo(caller("early"));
  ASSERT_EQ(dialogs().size(), 1u);
  EXPECT_EQ(dialogs()[0].msg, "No Permission!");
  // The adapter arrives only after the refusal; a result posted now would reach "early" if the
  // refused request had left its handler behind.
  ASSERT_TRUE(installAdsDebug());
  postResult({std::any(true)});
  EXPECT_TRUE(heard.empty());
}

TEST_F(RewardedVideo, TheTextsAreFixedByTheFirstRequest) {
  AdsUtils::SP().ShowRewardedVideo(caller("a"));
  engine::platform::setLanguageOverride("zh-cn");
  AdsUtils::SP().ShowRewardedVideo(caller("b"));
  auto open = dialogs();
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[1].msg, "No Permission!");
}

TEST_F(RewardedVideo, WithTheDebugAdapterTheCallerHearsTrueBeforeTheRequestReturns) {
  ASSERT_TRUE(installAdsDebug());
  AdsUtils::SP().ShowRewardedVideo(caller("hint"));
  EXPECT_EQ(heard, std::vector<std::string>{"hint:RewardedVideoOverADS:1:true"});
  EXPECT_FALSE(AdsUtils::SP().IsPending());
  EXPECT_TRUE(dialogs().empty());
}

TEST_F(RewardedVideo, OnlyTheNewestOfTwoPendingCallersHearsTheResultOnce) {
  auto adapter = std::make_shared<ManualAdapter>();
  BNADSManager::Init(adapter);
  AdsUtils::SP().ShowRewardedVideo(caller("first"));
  AdsUtils::SP().ShowRewardedVideo(caller("second"));
  EXPECT_EQ(adapter->videosShown, 2);
  // The extra argument must not get through: the handler is expected to see a count of 1.
  postResult({std::any(false), std::any(std::string("extra"))});
  EXPECT_EQ(heard, std::vector<std::string>{"second:RewardedVideoOverADS:1:false"});
  // The listener is gone at the end of the frame; until then it is skipped as removed.
  postResult({std::any(true)});
  // Update ends the frame and drops the removed listener, so the posts before and after it cover
  // both states: still listed but skipped, and gone.
  OTEventManager::SP().Update();
  postResult({std::any(true)});
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(RewardedVideo, AHandlerThatAsksForTheNextVideoKeepsItsNewRequest) {
  auto adapter = std::make_shared<ManualAdapter>();
  BNADSManager::Init(adapter);
  bool askedAgain = false;
  AdsUtils::SP().ShowRewardedVideo([&](const std::string&, OTEventArgs&) {
    askedAgain = true;
    AdsUtils::SP().ShowRewardedVideo(caller("next"));
  });
  postResult({std::any(true)});
  ASSERT_TRUE(askedAgain);
  // The new request was made while the first result was still being delivered. It must neither be
  // answered by that same event nor be cleared when the first request is finished off.
  EXPECT_TRUE(AdsUtils::SP().IsPending());
  // Removes the first request's listener; the one added from inside the handler has to survive
  // this to hear the next post.
  OTEventManager::SP().Update();
  postResult({std::any(true)});
  EXPECT_EQ(heard, std::vector<std::string>{"next:RewardedVideoOverADS:1:true"});
}

TEST_F(RewardedVideo, TheCallerAlwaysGetsOneBoolAndAResultWithoutItsBoolCountsAsNotRewarded) {
  struct Case {
    const char* name;
    OTEventArgs posted;
    const char* heard;
    bool warned;
  } cases[] = {
      {"nothing", {}, "tap:RewardedVideoOverADS:1:false", true},
      {"a string", {std::any(std::string("true"))}, "tap:RewardedVideoOverADS:1:false", true},
      {"an int", {std::any(1)}, "tap:RewardedVideoOverADS:1:false", true},
      {"true", {std::any(true)}, "tap:RewardedVideoOverADS:1:true", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetAll();
    heard.clear();
    BNADSManager::Init(std::make_shared<ManualAdapter>());
    AdsUtils::SP().ShowRewardedVideo(caller("tap"));
    // Started after the request, so only what the post itself logs counts for this row.
    engine::LogCapture log;
    postResult(c.posted);
    EXPECT_EQ(heard, std::vector<std::string>{c.heard});
    EXPECT_EQ(log.contains("posted without its bool"), c.warned);
  }
}

}  // namespace
