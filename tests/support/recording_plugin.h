#pragma once
// A native plugin for tests: it reports a chosen channel name and records the calls of its
// other-SDK side; it has no ads or analytics side.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/plugin/ot_plugin_sdk_mgr.h"

namespace plugin_test {

using Call = std::pair<std::string, std::string>;  // sdk name, method name

// The plugin's other-SDK side: records each CustomMethod.
class RecordingOtherSDK : public OTOtherSDKPlugin {
 public:
  explicit RecordingOtherSDK(std::vector<Call>& calls) : calls_(calls) {}
  void CustomMethod(const std::string& sdkName, const std::string& methodName) override {
    calls_.emplace_back(sdkName, methodName);
  }

 private:
  std::vector<Call>& calls_;
};

// A plugin that reports `channel`; without an other-SDK side when `withOtherSDK` is false (a build
// without its configuration).
class ChannelSystem : public OTSystem {
 public:
  ChannelSystem(std::string channel, std::vector<Call>& calls, bool withOtherSDK)
      : channel_(std::move(channel)), otherSDK_(withOtherSDK ? std::make_shared<RecordingOtherSDK>(calls) : nullptr) {}
  void InitADS(const std::string&, float) override {}
  void InitAnalysis(const std::string&) override {}
  void InitOtherSDK(const std::string&) override {}
  std::string ChannelName() override { return channel_; }
  std::shared_ptr<::OTADSPlugin> OTADSPlugin() override { return nullptr; }
  std::shared_ptr<::OTAnalysisPlugin> OTAnalysisPlugin() override { return nullptr; }
  std::shared_ptr<::OTOtherSDKPlugin> OTOtherSDKPlugin() override { return otherSDK_; }

 private:
  std::string channel_;
  std::shared_ptr<RecordingOtherSDK> otherSDK_;
};

}  // namespace plugin_test
