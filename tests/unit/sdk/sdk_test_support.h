#pragma once
// A fixture for the ads and analytics facades: no adapters, plain ids, a fresh event bus state,
// the simulated platform (for the refusal dialogs) and texts chosen anew.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "engine/object/world.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/platform.h"
#include "sdk/ads_utils.h"
#include "sdk/bn_ads_manager.h"
#include "sdk/bn_analysis.h"

class FacadeFixture : public ::testing::Test {
 protected:
  void SetUp() override { resetAll(); }
  void TearDown() override { resetAll(); }

  static void resetAll() {
    engine::World::get().reset();
    ASSERT_TRUE(engine::java::installJavaBridge("simulated"));
    engine::platform::setLanguageOverride("en");
    BNADSManager::Init(nullptr);
    BNAnalysis::Init(nullptr);
    BNADSManager::BannerAdsID = "banner";
    BNADSManager::RectAdsID = "rect";
    BNADSManager::InterstitialAdsID = "interstitial";
    BNADSManager::RewardedvideoAdsID = "rewardedvideo";
    AdsUtils::SP().Reset();
    OTEventManager::SP().Update();
  }
};
