#pragma once
// The simulated ad network behind the plugin's ads wrapper: the placements its configuration
// text names, each loading after a delay on the network's own thread, failing or being refused
// as the player's --ads option says, and reporting every event to the game's listener from that
// thread, as a phone's ad SDK does. The overlay (simulated_ads_overlay.h) draws what is showing
// and closes full-screen ads through close().
//
// Configuration (the deciphered "OTADSCfg" text, JSON):
//   {"loadSeconds": 0.8,
//    "units": [{"id": "banner", "kind": "banner"},
//              {"id": "interstitial", "kind": "interstitial", "closeAfter": 3},
//              {"id": "rewardedvideo", "kind": "rewardedvideo", "seconds": 5,
//               "rewardType": "complete", "amount": 1}, ...]}
// kind is banner, rect, interstitial or rewardedvideo. A unit the configuration does not name
// still takes calls, but never loads ("unknown placement").
//
// Threads: every operation may be called from any thread; listener calls come only from the
// network's thread (OTSimulatedTimerThread), at the frame after the event happened.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/java/java_value.h"
#include "engine/platform/result.h"
#include "sdk/simulated/simulated_plugin_options.h"
#include "sdk/simulated/simulated_timer_thread.h"

enum class OTSimulatedAdKind { Unknown, Banner, Rect, Interstitial, RewardedVideo };

// A placement of the configuration.
struct OTSimulatedPlacement {
  OTSimulatedAdKind kind = OTSimulatedAdKind::Unknown;
  double seconds = 5;        // rewarded video: how long the video plays
  double closeAfter = 3;     // interstitial: when its close button starts to work
  std::string rewardType = "complete";
  float amount = 1;
};

struct OTSimulatedAdsConfig {
  double loadSeconds = 0.8;
  std::map<std::string, OTSimulatedPlacement> placements;
};
// Reads the configuration text; the error names the place and the reason.
engine::Result<OTSimulatedAdsConfig> parseSimulatedAdsConfig(const std::string& text);

// A unit as the overlay draws it.
struct OTSimulatedAdView {
  std::string id;
  OTSimulatedAdKind kind = OTSimulatedAdKind::Unknown;
  bool positioned = false;  // ForceUpdatePosition was called
  int x = 0, y = 0;         // screen pixels, y from the top: the unit's centre
  double shownAt = 0;       // network time the full-screen ad opened
  double endsAt = 0;        // network time its countdown ends
  bool rewarded = false;    // the video played to its end and reported the reward
};

class OTSimulatedAdNetwork {
 public:
  // `listener` implements com.oltra.otpluginsdk.OTADSListener (a null one gets no events).
  OTSimulatedAdNetwork(OTSimulatedAdsConfig config, OTSimulatedAdsFill fill, engine::java::JavaObject listener);

  // The ads wrapper's methods, by unit id.
  void Create(const std::string& id);
  void LoadAds(const std::string& id);
  void ShowAds(const std::string& id);
  void HideAds(const std::string& id);
  bool AdsIsReady(const std::string& id) const;
  void ForceUpdatePosition(const std::string& id, int x, int y);
  void Destory(const std::string& id);
  bool IsPermission(const std::string& id) const;

  // The player closed a full-screen ad: a video closed before its end reports the reward type
  // "skipped" first. False when it is not showing (or its close button does not work yet).
  bool close(const std::string& id);

  // What is on screen now: shown banners and rectangles that have loaded, then open full-screen ads.
  std::vector<OTSimulatedAdView> showing() const;
  // Counts every change of what is showing, so the overlay knows when to redraw.
  unsigned revision() const;

  // The network's clock (main thread, once a frame).
  void advanceTo(double now) { timer_.advanceTo(now); }
  double now() const { return timer_.now(); }

 private:
  enum class State { Created, Loading, Loaded, Failed, Showing };
  struct Unit {
    OTSimulatedPlacement placement;
    State state = State::Created;
    bool wanted = false;  // a banner or rectangle asked to show
    bool positioned = false;
    int x = 0, y = 0;
    double shownAt = 0, endsAt = 0;
    bool rewarded = false;
    std::uint64_t generation = 0;  // bumped by every load and show, so stale timers do nothing
  };

  Unit* findLocked(const std::string& id);
  const Unit* findLocked(const std::string& id) const;
  bool fullScreen(const Unit& u) const;
  void finishLoad(const std::string& id, std::uint64_t generation);
  void finishVideo(const std::string& id, std::uint64_t generation);
  // Queues a listener call; it runs on the network's thread at the next frame.
  void report(const std::string& method, engine::java::JavaArgs args);

  const OTSimulatedAdsConfig config_;
  const OTSimulatedAdsFill fill_;
  const engine::java::JavaObject listener_;
  mutable std::mutex lock_;
  std::map<std::string, Unit> units_;
  unsigned revision_ = 0;
  // Declared last, so it stops (and drops its queue) before the units its actions reach go.
  OTSimulatedTimerThread timer_;
};
