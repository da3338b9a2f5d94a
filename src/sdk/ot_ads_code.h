#pragma once
// Result of a request to show an ad.
enum class OTAdsCode {
  None = 0,          // nothing shown, nothing wrong (no adapter, a banner, an interstitial between intervals)
  Null = 1,          // no ad unit with that id
  NoPermission = 2,  // the platform does not permit this ad
  NoReady = 3,       // no ad is loaded
  OK = 4,            // the ad is being shown
  Error = 5,         // the ads layer is not started
};
