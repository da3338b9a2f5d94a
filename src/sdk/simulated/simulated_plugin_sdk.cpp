/*
 * Builds the simulated Java classes through which the game reaches an ad network and two log
 * files. The constructor registers the static entry points; the three Init methods hand out
 * wrapper objects whose instance methods come from the make functions below. initAds creates a
 * network and shares it between the wrapper given to the game and network_, which network() reads
 * under lock_ for the overlay. The analytics and other-SDK wrappers hold no state: each of their
 * calls becomes one line in a log file.
 */
#include "sdk/simulated/simulated_plugin_sdk.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/runtime/frame_loop.h"

using namespace engine::java;

namespace {

// A String argument's text; a null reference reads as "".
std::string text(const JavaValue& v) {
  const std::string* s = simulatedStringOf(v);
  return s ? *s : std::string();
}

// One object per wrapper: the network of the ads wrapper, nothing for the others.
struct AdsWrapperObject : SimulatedObject {
  // Must be set before the object is wrapped, as initAds does: onNetwork dereferences it without a
  // check.
  std::shared_ptr<OTSimulatedAdNetwork> network;
};

std::string utcNow() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  // gmtime_r fills the caller's own tm, whereas gmtime returns shared storage that calls on
  // several threads would overwrite.
  gmtime_r(&t, &tm);
  char out[32];
  std::strftime(out, sizeof out, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return out;
}

// Appends one line, tab-separated after the time, to a file of the data folder. Opened for
// every line, so the file is complete whenever the game stops.
void appendLine(const char* fileName, const std::string& line) {
  // One lock for both log files, shared by all calls, so lines written from different threads do
  // not mix.
  static std::mutex lock;
  std::lock_guard guard(lock);
  const std::string path = (std::filesystem::path(engine::platform::dataFolder()) / fileName).string();
  std::ofstream out(path, std::ios::app);
  out << utcNow() << '\t' << line << '\n';
  // A failed open leaves the stream in a failed state, so this one check also reports a file that
  // could not be opened.
  if (!out) engine::log::error("simulated plugin: cannot append to " + path);
}

// Parameters of a custom event as the log shows them: how many, or null.
std::string parametersOf(const JavaValue& v) {
  // get_if gives nullptr when the argument holds another kind of value; that is logged as "null",
  // just like a null reference.
  const auto* map = std::get_if<JavaObject>(&v);
  if (!map || map->isNull()) return "null";
  return std::to_string(map->call<std::int32_t>("size")) + " parameters";
}

// An instance method of the ads wrapper that works on its network.
using NetworkCall = std::function<JavaValue(OTSimulatedAdNetwork&, JavaArgs&)>;
// Spares the registrations below from handling the wrapper object: each call arrives with the
// AdsWrapperObject it was made on, and only that object's network is passed on. Two wrappers from
// two InitAds calls therefore work on separate networks.
void onNetwork(SimulatedClass& cls, const char* name, const char* signature, NetworkCall call) {
  cls.method<AdsWrapperObject>(name, signature,
                               std::function<JavaValue(AdsWrapperObject&, JavaArgs&)>(
                                   [call = std::move(call)](AdsWrapperObject& self, JavaArgs& a) { return call(*self.network, a); }));
}

std::shared_ptr<SimulatedClass> makeAdsWrapper() {
  auto cls = std::make_shared<SimulatedClass>("com.oltra.otpluginsdk.OTADSWrapper");
  using Request = void (OTSimulatedAdNetwork::*)(const std::string&);
  // Pairs each Java method name with the member function that serves it. All five take one string
  // and return nothing, so one signature and one lambda cover them; a method of another shape
  // needs its own registration, like ForceUpdatePosition.
  for (auto [name, fn] : {std::pair<const char*, Request>{"Create", &OTSimulatedAdNetwork::Create},
                          {"LoadAds", &OTSimulatedAdNetwork::LoadAds},
                          {"ShowAds", &OTSimulatedAdNetwork::ShowAds},
                          {"HideAds", &OTSimulatedAdNetwork::HideAds},
                          {"Destory", &OTSimulatedAdNetwork::Destory}}) {
    // Captured by copy under its own name: clang before 16 cannot capture a structured binding.
    onNetwork(*cls, name, "(Ljava/lang/String;)V", [fn = fn](OTSimulatedAdNetwork& n, JavaArgs& a) {
      (n.*fn)(text(a[0]));
      return JavaValue();
    });
  }
  using Question = bool (OTSimulatedAdNetwork::*)(const std::string&) const;
  // The questions are const and return bool, so they need their own pointer type and the Z in
  // their signature.
  for (auto [name, fn] : {std::pair<const char*, Question>{"AdsIsReady", &OTSimulatedAdNetwork::AdsIsReady},
                          {"IsPermission", &OTSimulatedAdNetwork::IsPermission}}) {
    onNetwork(*cls, name, "(Ljava/lang/String;)Z",
              [fn = fn](OTSimulatedAdNetwork& n, JavaArgs& a) { return JavaValue((n.*fn)(text(a[0]))); });
  }
  onNetwork(*cls, "ForceUpdatePosition", "(Ljava/lang/String;II)V", [](OTSimulatedAdNetwork& n, JavaArgs& a) {
    n.ForceUpdatePosition(text(a[0]), std::get<std::int32_t>(a[1]), std::get<std::int32_t>(a[2]));
    return JavaValue();
  });
  return cls;
}

std::shared_ptr<SimulatedClass> makeAnalyticsWrapper() {
  auto cls = std::make_shared<SimulatedClass>("com.oltra.otpluginsdk.OTAnalysisWrapper");
  cls->method("CustomEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V", [](SimulatedObject&, JavaArgs& a) {
    // The event name and its first argument stand in neighbouring tab-separated fields; the script
    // command "expect analytics" searches for that pair, so the layout must stay the same.
    appendLine(OTPluginSDKStandIn::AnalyticsLogName, "CustomEvent\t" + text(a[0]) + "\t" + parametersOf(a[1]));
    return JavaValue();
  });
  for (const char* name : {"onBegin", "onCompleted"}) {
    // Copies only the pointer, which stays valid after the loop because it points to a string
    // literal.
    cls->method(name, "(Ljava/lang/String;)V", [name](SimulatedObject&, JavaArgs& a) {
      appendLine(OTPluginSDKStandIn::AnalyticsLogName, std::string(name) + "\t" + text(a[0]));
      return JavaValue();
    });
  }
  cls->method("onFaild", "(Ljava/lang/String;Ljava/lang/String;)V", [](SimulatedObject&, JavaArgs& a) {
    appendLine(OTPluginSDKStandIn::AnalyticsLogName, "onFaild\t" + text(a[0]) + "\t" + text(a[1]));
    return JavaValue();
  });
  return cls;
}

std::shared_ptr<SimulatedClass> makeOtherSDKWrapper() {
  auto cls = std::make_shared<SimulatedClass>("com.oltra.otpluginsdk.OTOtherSDKWrapper");
  cls->method("CustomMethod", "(Ljava/lang/String;Ljava/lang/String;)V", [](SimulatedObject&, JavaArgs& a) {
    appendLine(OTPluginSDKStandIn::OtherSDKLogName, "CustomMethod\t" + text(a[0]) + "\t" + text(a[1]));
    return JavaValue();
  });
  return cls;
}

}  // namespace

OTPluginSDKStandIn::OTPluginSDKStandIn()
    : SimulatedClass(ClassName),
      adsWrapper_(makeAdsWrapper()),
      analyticsWrapper_(makeAnalyticsWrapper()),
      otherWrapper_(makeOtherSDKWrapper()) {
  // Results are declared as Object: the game asks for "an object" and keeps it opaque.
  staticMethod("InitAds", "(Ljava/lang/String;FLcom/oltra/otpluginsdk/OTADSListener;)Ljava/lang/Object;",
               [this](JavaArgs& a) { return initAds(a); });
  staticMethod("InitAnalysis", "(Ljava/lang/String;)Ljava/lang/Object;",
               [this](JavaArgs&) { return JavaValue(analyticsWrapper_->wrap(std::make_shared<SimulatedObject>())); });
  staticMethod("InitOtherSDK", "(Ljava/lang/String;)Ljava/lang/Object;",
               [this](JavaArgs&) { return JavaValue(otherWrapper_->wrap(std::make_shared<SimulatedObject>())); });
  staticMethod("ExiteGame", "()V", [](JavaArgs&) {
    engine::log::info("simulated plugin: ExiteGame ends the game");
    engine::FrameLoop::get().requestQuit();
    return JavaValue();
  });
  staticMethod("GetChannelName", "()Ljava/lang/String;",
               [](JavaArgs&) { return JavaValue(simulatedPluginOptions().channel); });
}

JavaValue OTPluginSDKStandIn::initAds(JavaArgs& a) {
  // A configuration that does not read works as a misconfigured SDK does: the wrapper exists,
  // but no placement ever loads.
  OTSimulatedAdsConfig config;
  if (auto parsed = parseSimulatedAdsConfig(text(a[0]))) config = parsed.value();
  else engine::log::error("simulated plugin: InitAds: " + parsed.error());
  auto listener = std::get<JavaObject>(a[2]);
  // The fill is read at this moment, so a later change of the options reaches only a network made
  // by a later InitAds.
  auto network = std::make_shared<OTSimulatedAdNetwork>(std::move(config), simulatedPluginOptions().fill, listener);
  {
    // Both fields change under one lock, after the network is complete. A further InitAds replaces
    // network_, while the earlier wrapper keeps its own network alive.
    std::lock_guard guard(lock_);
    network_ = network;
    // A zero or negative factor becomes 1, so scaleFactor() always returns a positive number.
    scaleFactor_ = std::get<float>(a[1]) > 0 ? std::get<float>(a[1]) : 1;
  }
  auto wrapper = std::make_shared<AdsWrapperObject>();
  wrapper->network = std::move(network);
  return JavaValue(adsWrapper_->wrap(std::move(wrapper)));
}

std::shared_ptr<OTPluginSDKStandIn> OTPluginSDKStandIn::current() {
  SimulatedBackend* backend = simulatedBackend();
  // Gives nullptr both without a simulated backend and when the class registered under this name
  // is of another type.
  return backend ? std::dynamic_pointer_cast<OTPluginSDKStandIn>(backend->standIn(ClassName)) : nullptr;
}

std::shared_ptr<OTSimulatedAdNetwork> OTPluginSDKStandIn::network() const {
  std::lock_guard guard(lock_);
  // Returns a shared pointer of the caller's own, which stays usable even if another InitAds
  // replaces network_ meanwhile.
  return network_;
}

float OTPluginSDKStandIn::scaleFactor() const {
  std::lock_guard guard(lock_);
  return scaleFactor_;
}
