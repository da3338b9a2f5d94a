#pragma once
// The ads service on Android: each operation calls the same-named method of the Java ads wrapper
// that "InitAds" returned, with the ad id as a Java String ("ForceUpdatePosition" adds x and y as
// Java ints; "AdsIsReady" and "IsPermission" return boolean). Without a wrapper, or when Java
// throws (logged), calls do nothing and questions answer false. Main thread.
#include "engine/java/java_bridge.h"
#include "sdk/plugin/ot_plugins.h"

class OTADSPluginAndroid : public OTADSPlugin {
 public:
  explicit OTADSPluginAndroid(engine::java::JavaObject wrapper) : m_OTADSWarpper(std::move(wrapper)) {}

  void Create(const std::string& name) override;
  void LoadAds(const std::string& name) override;
  void ShowAds(const std::string& name) override;
  void HideAds(const std::string& name) override;
  bool AdsIsReady(const std::string& name) override;
  void ForceUpdatePosition(const std::string& name, int x, int y) override;
  void Destory(const std::string& name) override;
  bool IsPermission(const std::string& name) override;

 private:
  engine::java::JavaObject m_OTADSWarpper;
};
