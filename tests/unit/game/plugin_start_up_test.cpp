// The plugin start-up on the simulated native plugin: each enciphered configuration starts its
// side (the back key, analytics, ads 0.1 s later); a missing one switches its side off silently,
// one that does not decipher switches it off with an error naming it; the shipped
// configurations are their plaintext sources enciphered under the launch key.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "director_fixture.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "game/flow/bn_plugin_sdk_util.h"
#include "sdk/ads/ot_ads_to_bn_ads_adpater.h"
#include "sdk/bn_ads_manager.h"
#include "sdk/bn_analysis.h"
#include "sdk/bn_analysis_adpater.h"
#include "sdk/simulated/simulated_plugin_install.h"
#include "sdk/simulated/simulated_plugin_sdk.h"

namespace {

namespace fs = std::filesystem;
using director_test::DirectorWorld;

// Resource names without an extension: the enciphered file adds .bytes and its plaintext source
// .json. The last test checks just the names listed here, so a new configuration has to be added
// to be covered.
const char* const kResources[] = {BNPluginSDKUtil::OtherSDKCfg, BNPluginSDKUtil::AnalyticsCfg, BNPluginSDKUtil::ADSCfg};

// Reads in binary mode because ciphers can hold any byte. A file that can't be opened gives an
// empty string, so callers that need content must check for it.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The game's own setting, whatever resource root a test uses.
std::string launchKey() {
  auto settings = engine::loadJsonFile(OT_TEST_ASSETS "/Resources/ProjectSettings.json");
  return settings ? settings.value().value("launchKey", "") : "";
}

enum class Shipped { Intact, Missing, WrongKey };

// Boots the director against a simulated plugin, with a data folder of its own for the plugin's
// log. A test picks the state of each of the three configurations through startWith() and then
// runs frames, since the ads side starts on a delay.
class PluginStartUp : public DirectorWorld {
 protected:
  void SetUp() override {
    DirectorWorld::SetUp();
    ASSERT_TRUE(engine::java::installJavaBridge("simulated"));
    ASSERT_TRUE(installSimulatedPlugin({}));
    fs::create_directories(root / "data");
    engine::platform::setDataFolder((root / "data").string());
  }
  void TearDown() override {
    uninstallSimulatedPlugin();
    BNPluginSDKUtil::ResetForTests();
    // A back key press can leave a quit request on the shared frame loop, which would make the
    // next test's check of the back key pass wrongly.
    engine::FrameLoop::get().clearQuit();
    DirectorWorld::TearDown();
  }
  // The shipped configuration `name` in the test's resources, as it is or enciphered under a
  // key other than the launch key.
  void ship(const char* name, Shipped how) {
    const fs::path shipped = fs::path(OT_TEST_ASSETS) / "Resources" / (std::string(name) + ".bytes");
    const fs::path copy = root / "Resources" / (std::string(name) + ".bytes");
    if (how == Shipped::Intact) fs::copy_file(shipped, copy, fs::copy_options::overwrite_existing);
    if (how == Shipped::WrongKey) {
      // A real cipher of valid JSON, so the only thing wrong with it is the key. Missing matches
      // neither branch and writes no file.
      OTBytes other = OTEncrypt::Encrypt(std::string_view("{}"), std::string_view("not the launch key"));
      std::ofstream(copy, std::ios::binary).write(reinterpret_cast<const char*>(other.data()), other.size());
    }
  }
  void startWith(Shipped otherSDK, Shipped analytics, Shipped ads) {
    boot();
    ship(BNPluginSDKUtil::OtherSDKCfg, otherSDK);
    ship(BNPluginSDKUtil::AnalyticsCfg, analytics);
    ship(BNPluginSDKUtil::ADSCfg, ads);
    // Comes last because Init reads the configurations, which must be in the resource folder by
    // then.
    BNPluginSDKUtil::Init(launchKey());
  }
  void runFor(float seconds) {
    // Runs whole frames and so rounds up: 0.05 s takes three frames, 0.06 s in all, which is still
    // short of the 0.1 s ads delay.
    for (float t = 0; t < seconds; t += 0.02f) frame(0.02f);
  }
  void pressBack() {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::KeyDown;
    e.key = engine::KeyCode::Escape;
    engine::Input::queueEvent(e);
    frame();
  }
};

// The three Shipped values are the input, the bools say which sides must then work, and `error` is
// the resource name expected in the log.
struct SideCase {
  const char* name;
  Shipped otherSDK, analytics, ads;
  bool backKeyEnds, analyticsOn, adsOn;
  const char* error;  // the resource an error line names, or "" for none
};

class PluginSides : public PluginStartUp, public ::testing::WithParamInterface<SideCase> {};

TEST_P(PluginSides, StartFromTheirConfigurationsAndStayOffWithoutOne) {
  const SideCase& c = GetParam();
  engine::LogCapture log;
  startWith(c.otherSDK, c.analytics, c.ads);
  runFor(0.05f);
  EXPECT_EQ(BNADSManager::Adapter(), nullptr) << "the ads side waits 0.1 s";
  runFor(0.2f);

  // dynamic_cast gives null both for no adapter and for one of another type, so a side counts as
  // on only with its own adapter installed.
  EXPECT_EQ(dynamic_cast<OTAdsToBNAdsAdpater*>(BNADSManager::Adapter()) != nullptr, c.adsOn);
  EXPECT_EQ(dynamic_cast<BNAnalysisAdpater*>(BNAnalysis::Adapter()) != nullptr, c.analyticsOn);
  pressBack();
  EXPECT_EQ(engine::FrameLoop::get().quitRequested(), c.backKeyEnds);

  // A silent case has no resource name to search for, so every log line is checked for the general
  // wording instead.
  bool anyError = false;
  for (const auto& line : log.lines()) anyError = anyError || line.find("does not decipher") != std::string::npos;
  if (*c.error) EXPECT_TRUE(log.contains(std::string(c.error) + " does not decipher with the launch key"));
  else EXPECT_FALSE(anyError) << "a missing configuration switches its side off silently";
}

// Each row after the first spoils one configuration and expects the other two sides to start
// normally, which shows that they don't depend on each other. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Configurations, PluginSides,
    ::testing::Values(
        SideCase{"AllShipped", Shipped::Intact, Shipped::Intact, Shipped::Intact, true, true, true, ""},
        SideCase{"NoOtherSDK", Shipped::Missing, Shipped::Intact, Shipped::Intact, false, true, true, ""},
        SideCase{"NoAnalytics", Shipped::Intact, Shipped::Missing, Shipped::Intact, true, false, true, ""},
        SideCase{"NoAds", Shipped::Intact, Shipped::Intact, Shipped::Missing, true, true, false, ""},
        SideCase{"OtherSDKUnderAnotherKey", Shipped::WrongKey, Shipped::Intact, Shipped::Intact, false, true, true,
                 "OTOtherSDKCfg"},
        SideCase{"AnalyticsUnderAnotherKey", Shipped::Intact, Shipped::WrongKey, Shipped::Intact, true, false, true,
                 "OTAnalyticsCfg"},
        SideCase{"AdsUnderAnotherKey", Shipped::Intact, Shipped::Intact, Shipped::WrongKey, true, true, false,
                 "OTADSCfg"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PluginStartUp, AnalyticsReportsReachThePluginsLogAndTheAdsSideCanBeKeptOff) {
  // Must be set before startWith(), which calls Init.
  BNPluginSDKUtil::AdsSideEnabled = false;
  startWith(Shipped::Intact, Shipped::Intact, Shipped::Intact);
  // Runs well past the 0.1 s delay, so a null adapter means the side was kept off and not that it
  // is still waiting.
  runFor(0.3f);
  EXPECT_EQ(BNADSManager::Adapter(), nullptr);
  BNAnalysis::onBegin("s1");
  BNAnalysis::onFaild("s1", "");
  const std::string logged = readFile(root / "data" / OTPluginSDKStandIn::AnalyticsLogName);
  // Fields are separated by tabs, and an empty one still gets its tab: onFaild with an empty
  // second argument ends in a tab before the newline.
  EXPECT_NE(logged.find("\tonBegin\ts1\n"), std::string::npos) << logged;
  EXPECT_NE(logged.find("\tonFaild\ts1\t\n"), std::string::npos) << logged;
}

// Needs only the files in the assets folder, so it runs without a fixture. Editing a plaintext
// source or the launch key without rebuilding the enciphered files makes it fail.
TEST(ShippedPluginConfigurations, AreTheirPlaintextEncipheredUnderTheLaunchKey) {
  const std::string key = launchKey();
  ASSERT_FALSE(key.empty());
  for (const char* name : kResources) {
    SCOPED_TRACE(name);
    const std::string cipher = readFile(fs::path(OT_TEST_ASSETS) / "Resources" / (std::string(name) + ".bytes"));
    const std::string plain = readFile(fs::path(OT_TEST_ASSETS) / "PluginConfigs" / (std::string(name) + ".json"));
    // readFile gives an empty string for a missing file, so this keeps a lost source from being
    // compared as if it were real content.
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(OTEncrypt::DecryptToString(OTBytes(cipher.begin(), cipher.end()), key), plain)
        << "rebuild the target plugin_configs";
  }
}

}  // namespace
