#pragma once
// A banner or rectangle: showing it never reports OK, since nothing waits for it to end.
#include "sdk/ads/ot_ads_unit.h"

class OTBannerUnit : public OTAdsUnit {
 public:
  explicit OTBannerUnit(std::string adsID) : OTAdsUnit(std::move(adsID), false) {}
  // Asks the plugin to show the banner; None.
  OTAdsCode ShowAds() override;
};
