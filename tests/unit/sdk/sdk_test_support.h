#pragma once
// A fixture for the ads and analytics facades: a fresh process (no adapters, plain ids, texts
// chosen anew), the simulated platform (for the refusal dialogs) and English.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "engine/object/world.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/platform.h"
#include "sdk/ads_utils.h"
#include "sdk/bn_ads_manager.h"
#include "sdk/bn_analysis.h"
#include "framework_reset.h"

class FacadeFixture : public ::testing::Test {
 protected:
  void SetUp() override { resetAll(); }
  void TearDown() override { resetAll(); }

  static void resetAll() {
    resetFrameworkForTests();
    ASSERT_TRUE(engine::java::installJavaBridge("simulated"));
    engine::platform::setLanguageOverride("en");
  }
};
