#pragma once
// The one entry for rewarded videos (hint and answer buttons): checks that a video may and can
// be shown, explains a refusal in a native dialog, and hands the video's result once to the
// newest caller. Main thread.
#include <string>

#include "core/event_manager.h"
#include "core/singleton.h"

class AdsUtils : public OTSingleton<AdsUtils> {
 public:
  // Asks for a rewarded video for `handler`, which is later called at most once with the tag
  // "RewardedVideoOverADS" and one argument, the bool of the result. A refusal shows a dialog
  // and drops the handler; a new request while one is pending replaces the pending handler.
  void ShowRewardedVideo(OTEventHandler handler);
  // The result event's handler.
  void onRewardedVideoOverADS(const std::string& tag, OTEventArgs& args);
  // Chooses the texts by the system language; later calls do nothing.
  void Init();

  bool IsPending() const { return static_cast<bool>(m_Handler); }
  const std::string& NoPermissionText() const { return m_NoPermission; }
  const std::string& NoReadyText() const { return m_NoReady; }
  const std::string& CloseText() const { return m_CloseBtn; }

 protected:
  AdsUtils() = default;
  friend class OTSingleton<AdsUtils>;

 private:
  void refuse(const std::string& message);

  bool m_IsInit = false;
  std::string m_NoPermission;
  std::string m_NoReady;
  std::string m_CloseBtn;
  OTEventHandler m_Handler;
};
