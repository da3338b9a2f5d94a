/*
 * Asks the plugin for a banner, answering None even without a plugin.
 */
#include "sdk/ads/ot_banner_unit.h"

OTAdsCode OTBannerUnit::ShowAds() {
  if (OTADSPlugin* p = plugin()) p->ShowAds(m_AdsID);
  return OTAdsCode::None;
}
