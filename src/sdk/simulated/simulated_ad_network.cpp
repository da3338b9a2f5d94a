/*
 * Parses the ad placements and runs a small state machine for each unit id. LoadAds and ShowAds
 * start timers whose actions, finishLoad and finishVideo, move the unit on later, and close
 * returns a full-screen unit to Created. The units and the revision counter are guarded by lock_,
 * while listener calls are queued on the timer and run without it. A unit must be created before
 * other calls have an effect, and a full-screen ad must be loaded again for each show.
 */
#include "sdk/simulated/simulated_ad_network.h"

#include <algorithm>

#include "engine/platform/json.h"
#include "engine/platform/log.h"

using engine::java::JavaArgs;
using engine::java::JavaValue;

namespace {

constexpr const char* kLog = "simulated ads: ";

// The match is exact and case-sensitive; any other name becomes Unknown, which the parser turns
// into an error.
OTSimulatedAdKind kindNamed(const std::string& name) {
  if (name == "banner") return OTSimulatedAdKind::Banner;
  if (name == "rect") return OTSimulatedAdKind::Rect;
  if (name == "interstitial") return OTSimulatedAdKind::Interstitial;
  if (name == "rewardedvideo") return OTSimulatedAdKind::RewardedVideo;
  return OTSimulatedAdKind::Unknown;
}

// A number of seconds from 0 to 60; the error names the key.
engine::Result<double> seconds(const engine::Json& object, const char* key, double fallback, const std::string& place) {
  auto it = object.find(key);
  // A missing key is no error and gives the fallback, while a present key of the wrong type or
  // range fails the whole parse. Both 0 and 60 are accepted.
  if (it == object.end()) return fallback;
  if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > 60)
    return engine::Error{place + "/" + key + ": expected seconds from 0 to 60"};
  return it->get<double>();
}

}  // namespace

engine::Result<OTSimulatedAdsConfig> parseSimulatedAdsConfig(const std::string& text) {
  auto json = engine::parseJson(text, "OTADSCfg");
  // The configuration may hold an SDK's keys: its bad JSON is reported without the text the
  // reader quotes from it.
  if (!json) return engine::Error{json.error().substr(0, json.error().find("; last read:"))};
  const engine::Json& root = json.value();
  // The checks run in this order because the const operator[] must not be used with an absent key.
  if (!root.is_object() || !root.contains("units") || !root["units"].is_array())
    return engine::Error{"OTADSCfg: expected an object with an array \"units\""};
  OTSimulatedAdsConfig config;
  auto load = seconds(root, "loadSeconds", config.loadSeconds, "OTADSCfg");
  if (!load) return engine::Error{load.error()};
  config.loadSeconds = load.value();
  for (std::size_t i = 0; i < root["units"].size(); ++i) {
    const engine::Json& u = root["units"][i];
    const std::string place = "OTADSCfg: /units/" + std::to_string(i);
    // An absent key yields a null Json here, which fails is_string, so absent and mistyped keys
    // share one error. The is_object test comes first because value() throws on anything but an
    // object.
    if (!u.is_object() || !u.value("id", engine::Json()).is_string() || !u.value("kind", engine::Json()).is_string())
      return engine::Error{place + ": expected an object with the strings \"id\" and \"kind\""};
    OTSimulatedPlacement p;
    p.kind = kindNamed(u["kind"].get<std::string>());
    if (p.kind == OTSimulatedAdKind::Unknown)
      return engine::Error{place + "/kind: \"" + u["kind"].get<std::string>() +
                           "\" is not banner, rect, interstitial or rewardedvideo"};
    auto video = seconds(u, "seconds", p.seconds, place);
    auto closeAfter = seconds(u, "closeAfter", p.closeAfter, place);
    if (!video) return engine::Error{video.error()};
    if (!closeAfter) return engine::Error{closeAfter.error()};
    p.seconds = video.value();
    p.closeAfter = closeAfter.value();
    // Unlike the times, an absent or mistyped reward type or amount keeps its default, "complete"
    // or 1.
    if (u.contains("rewardType") && u["rewardType"].is_string()) p.rewardType = u["rewardType"].get<std::string>();
    if (u.contains("amount") && u["amount"].is_number()) p.amount = u["amount"].get<float>();
    // When two units share an id, the later one replaces the earlier.
    config.placements[u["id"].get<std::string>()] = p;
  }
  return config;
}

OTSimulatedAdNetwork::OTSimulatedAdNetwork(OTSimulatedAdsConfig config, OTSimulatedAdsFill fill,
                                           engine::java::JavaObject listener)
    : config_(std::move(config)), fill_(fill), listener_(std::move(listener)) {}

// The caller holds lock_, and the pointer must not be used after releasing it, since Destory may
// then erase the unit.
OTSimulatedAdNetwork::Unit* OTSimulatedAdNetwork::findLocked(const std::string& id) {
  auto it = units_.find(id);
  return it == units_.end() ? nullptr : &it->second;
}

const OTSimulatedAdNetwork::Unit* OTSimulatedAdNetwork::findLocked(const std::string& id) const {
  auto it = units_.find(id);
  return it == units_.end() ? nullptr : &it->second;
}

bool OTSimulatedAdNetwork::fullScreen(const Unit& u) const {
  return u.placement.kind == OTSimulatedAdKind::Interstitial || u.placement.kind == OTSimulatedAdKind::RewardedVideo;
}

void OTSimulatedAdNetwork::report(const std::string& method, JavaArgs args) {
  if (listener_.isNull()) return;
  // Queuing instead of calling directly lets ShowAds report while it holds lock_. The listener may
  // also call back into the network, which would deadlock on the non-recursive mutex if the call
  // ran under the lock.
  timer_.after(0, [listener = listener_, method, args]() mutable {
    try {
      listener.impl()->call(engine::java::JavaMethod{method, engine::java::signatureOf(args, "V")}, args);
    } catch (const engine::java::JavaException& e) {
      engine::log::error(std::string(kLog) + "the listener's " + method + " failed: " + e.what());
    }
  });
}

void OTSimulatedAdNetwork::Create(const std::string& id) {
  std::lock_guard guard(lock_);
  // Creating an existing id again keeps the unit with its state and position.
  if (units_.count(id)) return;
  Unit u;
  if (auto it = config_.placements.find(id); it != config_.placements.end()) u.placement = it->second;
  else engine::log::warning(std::string(kLog) + "\"" + id + "\" is no placement of the configuration");
  units_[id] = u;
}

void OTSimulatedAdNetwork::LoadAds(const std::string& id) {
  std::lock_guard guard(lock_);
  Unit* u = findLocked(id);
  // A unit that is loading is left alone, so no second timer starts for it; a loaded or failed one
  // may load again.
  if (!u || u->state == State::Showing || u->state == State::Loading) return;
  u->state = State::Loading;
  const std::uint64_t generation = ++u->generation;
  timer_.after(config_.loadSeconds, [this, id, generation] { finishLoad(id, generation); });
}

void OTSimulatedAdNetwork::finishLoad(const std::string& id, std::uint64_t generation) {
  std::string failure;
  {
    std::lock_guard guard(lock_);
    Unit* u = findLocked(id);
    if (!u || u->generation != generation || u->state != State::Loading) return;
    // An empty failure means success. An unknown placement is tested before the fill option, so it
    // gives its own reason in every mode. NoPermission does not stop a load; ShowAds refuses
    // later.
    if (u->placement.kind == OTSimulatedAdKind::Unknown) failure = "unknown placement";
    else if (fill_ == OTSimulatedAdsFill::NoFill) failure = "no fill";
    else if (fill_ == OTSimulatedAdsFill::Fail) failure = "network error";
    u->state = failure.empty() ? State::Loaded : State::Failed;
    // Only a banner or rectangle already asked to show can appear by finishing its load.
    if (u->wanted) ++revision_;
  }
  if (failure.empty()) report("onAdLoaded", {id});
  else report("onAdFailedToLoad", {id, failure});
}

void OTSimulatedAdNetwork::ShowAds(const std::string& id) {
  std::lock_guard guard(lock_);
  Unit* u = findLocked(id);
  if (!u) return;
  if (fill_ == OTSimulatedAdsFill::NoPermission) {
    engine::log::info(std::string(kLog) + "\"" + id + "\" not shown: ads are not permitted");
    return;
  }
  if (!fullScreen(*u)) {
    // A banner asked to show appears once it has loaded.
    if (!u->wanted) ++revision_;
    u->wanted = true;
    return;
  }
  if (u->state != State::Loaded) {
    engine::log::info(std::string(kLog) + "\"" + id + "\" not shown: nothing loaded");
    return;
  }
  u->state = State::Showing;
  u->shownAt = timer_.now();
  u->rewarded = false;
  const bool video = u->placement.kind == OTSimulatedAdKind::RewardedVideo;
  // With the default times, a video opened at 10 ends at 15, and an interstitial opened at 10 can
  // be closed from 13.
  u->endsAt = u->shownAt + (video ? u->placement.seconds : u->placement.closeAfter);
  const std::uint64_t generation = ++u->generation;
  ++revision_;
  report("onAdOpened", {id});
  if (video) {
    report("onAdStarted", {id});
    timer_.after(u->placement.seconds, [this, id, generation] { finishVideo(id, generation); });
  }
}

void OTSimulatedAdNetwork::finishVideo(const std::string& id, std::uint64_t generation) {
  OTSimulatedPlacement placement;
  {
    std::lock_guard guard(lock_);
    Unit* u = findLocked(id);
    // The state alone cannot tell two shows apart. Load, show, close, load and show raise the
    // generation from 1 to 5, so the first show's timer, holding 2, finds 5 and stops.
    if (!u || u->generation != generation || u->state != State::Showing) return;
    u->rewarded = true;
    // Copied because the unit may be erased once the lock is released. The state stays Showing, so
    // the ad remains open until close is called.
    placement = u->placement;
    ++revision_;
  }
  report("onAdCompleted", {id});
  report("onAdRewarded", {id, placement.rewardType, placement.amount});
}

bool OTSimulatedAdNetwork::close(const std::string& id) {
  bool skipped = false;
  {
    std::lock_guard guard(lock_);
    Unit* u = findLocked(id);
    if (!u || u->state != State::Showing) return false;
    const bool video = u->placement.kind == OTSimulatedAdKind::RewardedVideo;
    // An interstitial can be closed once its countdown is over; a video at any time.
    if (!video && timer_.now() < u->endsAt) return false;
    // A video that has played to its end was already rewarded by finishVideo, so closing it
    // reports just onAdClosed.
    skipped = video && !u->rewarded;
    u->state = State::Created;  // shown once: the next show needs a new load
    ++u->generation;
    ++revision_;
  }
  if (skipped) report("onAdRewarded", {id, std::string("skipped"), 0.0f});
  report("onAdClosed", {id});
  return true;
}

void OTSimulatedAdNetwork::HideAds(const std::string& id) {
  std::lock_guard guard(lock_);
  Unit* u = findLocked(id);
  if (!u || !u->wanted) return;
  // The unit stays loaded, so a later ShowAds brings it back without a new load. Full-screen ads
  // never set wanted and are not affected.
  u->wanted = false;
  ++revision_;
}

bool OTSimulatedAdNetwork::AdsIsReady(const std::string& id) const {
  std::lock_guard guard(lock_);
  const Unit* u = findLocked(id);
  return u && u->state == State::Loaded;
}

void OTSimulatedAdNetwork::ForceUpdatePosition(const std::string& id, int x, int y) {
  std::lock_guard guard(lock_);
  Unit* u = findLocked(id);
  if (!u) return;
  u->positioned = true;
  u->x = x;
  u->y = y;
  ++revision_;
}

void OTSimulatedAdNetwork::Destory(const std::string& id) {
  std::lock_guard guard(lock_);
  // The unit goes in whatever state it is, even an open ad, and the listener is told nothing.
  if (units_.erase(id)) ++revision_;
}

bool OTSimulatedAdNetwork::IsPermission(const std::string& id) const {
  std::lock_guard guard(lock_);
  return findLocked(id) && fill_ != OTSimulatedAdsFill::NoPermission;
}

std::vector<OTSimulatedAdView> OTSimulatedAdNetwork::showing() const {
  std::lock_guard guard(lock_);
  std::vector<OTSimulatedAdView> out;
  for (const auto& [id, u] : units_) {
    const bool shown = fullScreen(u) ? u.state == State::Showing : u.wanted && u.state == State::Loaded;
    // The values are positional and must follow the field order of OTSimulatedAdView.
    if (shown) out.push_back({id, u.placement.kind, u.positioned, u.x, u.y, u.shownAt, u.endsAt, u.rewarded});
  }
  // Full-screen ads last, so they are drawn over banners and rectangles.
  std::stable_partition(out.begin(), out.end(), [](const OTSimulatedAdView& v) {
    return v.kind != OTSimulatedAdKind::Interstitial && v.kind != OTSimulatedAdKind::RewardedVideo;
  });
  return out;
}

unsigned OTSimulatedAdNetwork::revision() const {
  std::lock_guard guard(lock_);
  return revision_;
}
