/*
 * Checks the static facades for ads and analytics against adapters that write down what they are
 * asked. A table of operations is run twice, once with nothing installed to see the neutral
 * answers and once with a recorder to see the forwarded call and the result coming back. Further
 * tests replace and remove the adapter, change an id after installation, and listen for the reward
 * event of the debug adapter. The facades are static, so an adapter stays installed until another
 * Init changes it.
 */
#include <functional>
#include <string>
#include <vector>

#include "sdk/ads_debug.h"
#include "sdk_test_support.h"

namespace {

// Records every call it gets, answers with the results it is given.
class RecordingAdapter : public IADSAdapter {
 public:
  std::vector<std::string> calls;
  // The preset answers differ from those the facade gives without an adapter (None and false), so
  // a result lost on the way back shows up.
  OTAdsCode code = OTAdsCode::NoReady;
  bool answer = true;

  void ShowBanner(const std::string& id) override { calls.push_back("ShowBanner " + id); }
  // The position is cut to whole numbers and the camera is noted only as given or not, so {3, 4}
  // with nullptr reads "3,4 screen".
  void ShowBanner(const std::string& id, engine::Vec2 pos, engine::Camera* camera) override {
    calls.push_back("ShowBanner " + id + " " + std::to_string(int(pos.x)) + "," + std::to_string(int(pos.y)) +
                    (camera ? " camera" : " screen"));
  }
  void HideBanner(const std::string& id) override { calls.push_back("HideBanner " + id); }
  void ForceUpdatePosition(const std::string& id, int x, int y) override {
    calls.push_back("ForceUpdatePosition " + id + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void PreLoadInterstitial() override { calls.push_back("PreLoadInterstitial"); }
  void PreLoadRewardedVideo() override { calls.push_back("PreLoadRewardedVideo"); }
  OTAdsCode ShowInterstitial() override { calls.push_back("ShowInterstitial"); return code; }
  OTAdsCode ShowRewardedVideo() override { calls.push_back("ShowRewardedVideo"); return code; }
  bool AdsIsPermission(const std::string& id) override { calls.push_back("AdsIsPermission " + id); return answer; }
  bool AdsIsReady(const std::string& id) override { calls.push_back("AdsIsReady " + id); return answer; }
};

// Every facade operation, with what it answers when nothing is installed and what the adapter
// must have been asked.
struct Operation {
  // The exact text the recorder must hold after the call; it is also the failure message.
  const char* forwarded;
  std::function<int()> call;  // the result as an int (-1: no result)
  int withoutAdapter;
  int withRecordingAdapter;
};

// The ids are read inside the lambdas when an operation runs, while the expected texts spell out
// the plain ids, so the table holds only as long as no suffix has been applied to them.
std::vector<Operation> operations() {
  // Wraps an operation without a result so that it returns -1. For those rows the comparison of
  // results always holds, and what counts is the forwarded text or, with no adapter, that the call
  // returns.
  auto none = [](auto f) { return [f] { f(); return -1; }; };
  return {
      {"ShowBanner banner", none([] { BNADSManager::ShowBanner(BNADSManager::BannerAdsID); }), -1, -1},
      {"ShowBanner rect 3,4 screen", none([] { BNADSManager::ShowBanner(BNADSManager::RectAdsID, {3, 4}, nullptr); }), -1, -1},
      {"HideBanner banner", none([] { BNADSManager::HideBanner(BNADSManager::BannerAdsID); }), -1, -1},
      {"ForceUpdatePosition rect 5,6", none([] { BNADSManager::ForceUpdatePosition(BNADSManager::RectAdsID, 5, 6); }), -1, -1},
      {"PreLoadInterstitial", none([] { BNADSManager::PreLoadInterstitial(); }), -1, -1},
      {"PreLoadRewardedVideo", none([] { BNADSManager::PreLoadRewardedVideo(); }), -1, -1},
      {"ShowInterstitial", [] { return int(BNADSManager::ShowInterstitial()); }, int(OTAdsCode::None), int(OTAdsCode::NoReady)},
      {"ShowRewardedVideo", [] { return int(BNADSManager::ShowRewardedVideo()); }, int(OTAdsCode::None), int(OTAdsCode::NoReady)},
      {"AdsIsPermission rewardedvideo", [] { return int(BNADSManager::AdsIsPermission(BNADSManager::RewardedvideoAdsID)); }, 0, 1},
      {"AdsIsReady interstitial", [] { return int(BNADSManager::AdsIsReady(BNADSManager::InterstitialAdsID)); }, 0, 1},
  };
}

using AdsFacade = FacadeFixture;

TEST_F(AdsFacade, WithoutAnAdapterRequestsDoNothingAndQuestionsAnswerNoneOrFalse) {
  for (const auto& op : operations()) EXPECT_EQ(op.call(), op.withoutAdapter) << op.forwarded;
}

TEST_F(AdsFacade, ForwardsEveryOperationAndItsResultToTheInstalledAdapter) {
  auto adapter = std::make_shared<RecordingAdapter>();
  BNADSManager::Init(adapter);
  for (const auto& op : operations()) {
    // Cleared before each operation, so the one-element comparison also rules out a second call
    // made along the way.
    adapter->calls.clear();
    int result = op.call();
    EXPECT_EQ(adapter->calls, std::vector<std::string>{op.forwarded});
    EXPECT_EQ(result, op.withRecordingAdapter) << op.forwarded;
  }
  // A later adapter replaces the first one; none removes it.
  auto second = std::make_shared<RecordingAdapter>();
  BNADSManager::Init(second);
  BNADSManager::PreLoadInterstitial();
  EXPECT_EQ(second->calls.size(), 1u);
  // A null adapter is accepted and brings back the answers of an empty facade.
  BNADSManager::Init(nullptr);
  EXPECT_EQ(BNADSManager::ShowInterstitial(), OTAdsCode::None);
}

TEST_F(AdsFacade, CallersReadTheIdsAtEachCallSoASuffixAppliedLaterReachesTheAdapter) {
  auto adapter = std::make_shared<RecordingAdapter>();
  BNADSManager::Init(adapter);
  // The id is a shared string that can change after Init. The adapter gets it as an argument of
  // each call, so the new text arrives without installing anything again.
  BNADSManager::BannerAdsID += "-zh";
  BNADSManager::ShowBanner(BNADSManager::BannerAdsID);
  EXPECT_EQ(adapter->calls, std::vector<std::string>{"ShowBanner banner-zh"});
}

TEST_F(AdsFacade, TheDebugAdapterPermitsEverythingAndRewardsAtOnce) {
  ASSERT_TRUE(installAdsDebug());
  ASSERT_NE(dynamic_cast<AdsDebug*>(BNADSManager::Adapter()), nullptr);
  std::vector<bool> posted;
  // Only the address of this variable matters: it marks whose handler it is. The handler refers to
  // local variables, so it has to be removed by the same address before the test ends.
  int owner = 0;
  OTEventManager::SP().AddEvent(
      BNADSManager::RewardedVideoOver_ADS,
      [&](const std::string&, OTEventArgs& args) {
        const bool* rewarded = OTEventArg<bool>(args, 0);
        // ASSERT inside the lambda leaves only the lambda, which is enough to keep the null
        // pointer from being dereferenced below.
        ASSERT_NE(rewarded, nullptr) << "the result is one bool";
        posted.push_back(*rewarded);
      },
      &owner);
  EXPECT_TRUE(BNADSManager::AdsIsPermission("anything"));
  EXPECT_TRUE(BNADSManager::AdsIsReady("anything"));
  EXPECT_EQ(BNADSManager::ShowInterstitial(), OTAdsCode::OK);
  EXPECT_EQ(BNADSManager::ShowRewardedVideo(), OTAdsCode::OK);
  // Exactly one reward, and no frame has been run: the event is posted within ShowRewardedVideo,
  // and the interstitial posts none.
  EXPECT_EQ(posted, std::vector<bool>{true});
  OTEventManager::SP().RemoveAllEvent(&owner);
}

// Records the reports it gets.
class RecordingAnalysis : public IAnalysisAdapter {
 public:
  std::vector<std::string> calls;
  void CustomEvent(const std::string& id, const OTAnalysisParams& p) override {
    // Only the number of parameters is written, so the two entries of the "shop" event appear as
    // "2" and their values are not compared.
    calls.push_back("CustomEvent " + id + " " + std::to_string(p.size()));
  }
  void onBegin(const std::string& id) override { calls.push_back("onBegin " + id); }
  void onCompleted(const std::string& id) override { calls.push_back("onCompleted " + id); }
  // The brackets make an empty cause visible as "[]".
  void onFaild(const std::string& id, const std::string& cause) override { calls.push_back("onFaild " + id + " [" + cause + "]"); }
};

TEST_F(AdsFacade, AnalyticsReportsReachTheAdapterAndAreDroppedWithoutOne) {
  auto report = [] {
    BNAnalysis::onBegin("s1");
    BNAnalysis::onCompleted(BNAnalysis::VideoMission);
    BNAnalysis::onFaild("s1", "");
    BNAnalysis::CustomEvent("shop", {{"item", std::string("key")}, {"price", 12.5}});
  };
  report();  // nothing installed: dropped without harm
  auto adapter = std::make_shared<RecordingAnalysis>();
  BNAnalysis::Init(adapter);
  report();
  EXPECT_EQ(adapter->calls, (std::vector<std::string>{"onBegin s1", "onCompleted 观看视频", "onFaild s1 []", "CustomEvent shop 2"}));
}

}  // namespace
