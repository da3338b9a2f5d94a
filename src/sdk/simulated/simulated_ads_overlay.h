#pragma once
// Draws what the simulated ad network shows, over the game and under the platform dialogs,
// under the hidden persistent canvas "OTSimulatedAds", one object per unit named by its id:
//   OTSimulatedAds/<banner id>          a strip at the top centre (or at its position)
//   OTSimulatedAds/<rect id>            a rectangle centred on the position the game gave
//   OTSimulatedAds/<interstitial id>    full screen: Countdown, then Close works
//   OTSimulatedAds/<rewarded video id>  full screen: Video/Progress, Countdown, Close (any time)
// A full-screen ad takes every tap while it shows. Main thread.
#include <memory>
#include <string>

#include "engine/object/object.h"
#include "engine/object/scene_object.h"

class OTSimulatedAdNetwork;

class OTSimulatedAdsOverlay {
 public:
  ~OTSimulatedAdsOverlay();
  // Brings the drawing in step with `network` (nullptr: nothing shows); once a frame.
  void sync(const std::shared_ptr<OTSimulatedAdNetwork>& network);

 private:
  void rebuild(const std::shared_ptr<OTSimulatedAdNetwork>& network);
  void updateCountdowns(OTSimulatedAdNetwork& network);

  engine::Ref<engine::SceneObject> root_;
  std::weak_ptr<OTSimulatedAdNetwork> drawnFor_;
  unsigned drawnRevision_ = 0;
  unsigned drawnScreen_ = 0;
};
