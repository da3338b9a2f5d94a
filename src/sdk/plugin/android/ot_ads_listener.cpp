/*
 * Turns Java ad callbacks into calls on the IOTADSListener that the plugin manager holds. invoke
 * fetches the listener anew for each callback, then matches the method name against a table of
 * one-id callbacks and after that against the two that carry more. Each match goes through one
 * shared check that delivers or drops it, and both ways return a default JavaValue. An unknown
 * name throws instead.
 */
#include "sdk/plugin/android/ot_ads_listener.h"

#include <optional>

#include "engine/platform/log.h"
#include "sdk/plugin/android/utils.h"
#include "sdk/plugin/ot_plugin_sdk_mgr.h"

using engine::java::JavaArgs;
using engine::java::JavaException;
using engine::java::JavaObject;
using engine::java::JavaValue;

namespace {

// A String argument; a Java null reads as "". Nothing for an argument of another kind.
std::optional<std::string> textAt(const JavaArgs& args, std::size_t i) {
  if (i >= args.size()) return std::nullopt;
  if (auto* s = std::get_if<std::string>(&args[i])) return *s;
  // A Java null arrives as a JavaObject rather than a string; reading it as "" lets the callback
  // through, while a non-null object counts as malformed.
  if (auto* o = std::get_if<JavaObject>(&args[i]); o && o->isNull()) return std::string();
  return std::nullopt;
}

std::optional<float> numberAt(const JavaArgs& args, std::size_t i) {
  if (i >= args.size()) return std::nullopt;
  if (auto* f = std::get_if<float>(&args[i])) return *f;
  // A double is accepted and narrowed to float; an integer argument gives nothing, so onAdRewarded
  // would be dropped.
  if (auto* d = std::get_if<double>(&args[i])) return static_cast<float>(*d);
  return std::nullopt;
}

using OneIdCallback = void (IOTADSListener::*)(const std::string&);

struct OneIdMethod {
  const char* name;
  OneIdCallback callback;
};

// The names must equal the Java method names exactly. A further callback that takes just the ad id
// needs one more row here and no new branch in invoke.
constexpr OneIdMethod oneIdMethods[] = {
    {"onAdLoaded", &IOTADSListener::onAdLoaded},       {"onAdStarted", &IOTADSListener::onAdStarted},
    {"onAdOpened", &IOTADSListener::onAdOpened},       {"onAdClosed", &IOTADSListener::onAdClosed},
    {"onAdLeftApplication", &IOTADSListener::onAdLeftApplication}, {"onAdCompleted", &IOTADSListener::onAdCompleted},
};

void dropped(const std::string& method, const char* why) {
  engine::log::warning(std::string("OTADSListener: ") + method + " dropped: " + why);
}

}  // namespace

OTADSListener::OTADSListener() : JavaProxy(Utils::OTADSListenerClassName) {}

JavaValue OTADSListener::invoke(const std::string& method, JavaArgs& args) {
  IOTADSListener* listener = OTPluginSDKMgr::ADSListener();
  auto adsID = textAt(args, 0);
  // The shape is tested before the listener, and call runs after both tests pass, so the lambdas
  // below may dereference their optionals without checking again.
  auto deliver = [&](bool wellFormed, auto&& call) {
    if (!wellFormed) dropped(method, "unexpected arguments");
    else if (!listener) dropped(method, "no ads listener");
    else call(*listener);
    return JavaValue();
  };
  // The exact count matters: onAdLoaded with ("banner", "x") has a readable id but two arguments,
  // so it is dropped.
  for (const auto& m : oneIdMethods)
    if (method == m.name)
      return deliver(adsID && args.size() == 1, [&](IOTADSListener& l) { (l.*m.callback)(*adsID); });
  if (method == "onAdFailedToLoad") {
    auto reason = textAt(args, 1);
    return deliver(adsID && reason && args.size() == 2, [&](IOTADSListener& l) { l.onAdFailedToLoad(*adsID, *reason); });
  }
  if (method == "onAdRewarded") {
    auto type = textAt(args, 1);
    auto amount = numberAt(args, 2);
    return deliver(adsID && type && amount && args.size() == 3,
                   [&](IOTADSListener& l) { l.onAdRewarded(*adsID, *type, *amount); });
  }
  throw JavaException("java.lang.AbstractMethodError", interfaceName() + "." + method + " is not implemented");
}
