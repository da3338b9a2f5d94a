/*
 * Builds simulated Java classes from lambdas that all report to one shared recorder. install()
 * empties the recorder and registers the classes; the static Init methods then hand out wrapper
 * objects without state of their own. Calls pass through enter(), which writes them down, keeps
 * their arguments, runs the test's hook and throws if told to. Tests steer the answers through the
 * public fields and read the calls back. The lock covers only the recorded calls and arguments, so
 * the public fields should be set while no other thread is calling in.
 */
#include "plugin_stand_in.h"

#include <sstream>

#include "engine/java/simulated/simulated_backend.h"
#include "engine/platform/platform.h"

using namespace engine::java;

namespace {

// Strings come out without quotes and floats with a trailing "f", so 1.0f is written "1f" and can
// be told from the integer 1. Expected call texts in the tests depend on this form.
std::string text(const JavaValue& v) {
  std::ostringstream out;
  if (auto* s = simulatedStringOf(v)) out << *s;
  else if (auto* i = std::get_if<std::int32_t>(&v)) out << *i;
  else if (auto* f = std::get_if<float>(&v)) out << *f << "f";
  else if (auto* b = std::get_if<bool>(&v)) out << (*b ? "true" : "false");
  else if (auto* o = std::get_if<JavaObject>(&v)) out << (o->isNull() ? std::string("null") : o->className());
  else out << describe(v);
  return out.str();
}

constexpr const char* Pkg = "com.oltra.otpluginsdk.";

// An instance of a wrapper class; all state lives in the recorder.
struct Wrapper : SimulatedObject {};

}  // namespace

PluginStandIn& PluginStandIn::install() {
  // The object is never deleted: the registered lambdas hold a reference to it and may run after
  // install() has returned, or in a later test. Another install() empties this same object.
  static PluginStandIn* standIn = new PluginStandIn();
  PluginStandIn& s = *standIn;
  {
    std::lock_guard guard(s.lock_);
    s.calls_.clear();
    s.lastArgs_.clear();
  }
  s.ready.clear();
  s.permitted.clear();
  s.channelName = "default";
  s.nullInits.clear();
  s.throwingMethod.clear();
  s.during.clear();
  s.listener = JavaObject();

  auto wrapperClass = [&s](const std::string& shortName, std::vector<std::pair<std::string, std::string>> methods) {
    // shortName and methods are captured by copy because the factory runs later, when these
    // parameters are gone.
    registerSimulatedClass(Pkg + shortName, [&s, shortName, methods] {
      auto cls = std::make_shared<SimulatedClass>(Pkg + shortName);
      for (const auto& method : methods) {
        const std::string& name = method.first;
        cls->method(name, method.second, [&s, shortName, name, signature = method.second](SimulatedObject&, JavaArgs& a) -> JavaValue {
          s.enter(shortName, name, a);
          // The last character of a JNI signature is the return type. "(Ljava/lang/String;II)V"
          // ends in V and answers nothing; "(Ljava/lang/String;)Z" is a boolean question, whose
          // first argument must be the id string read next.
          if (signature.back() != 'Z') return {};
          const std::string id = *simulatedStringOf(a[0]);
          // Boolean methods other than AdsIsReady are answered from `permitted`, so a new question
          // with its own answers needs a branch here.
          return JavaValue((name == "AdsIsReady" ? s.ready : s.permitted).count(id) != 0);
        });
      }
      return cls;
    });
  };
  const std::string name = "(Ljava/lang/String;)V";
  wrapperClass("OTADSWrapper", {{"Create", name},
                                {"LoadAds", name},
                                {"ShowAds", name},
                                {"HideAds", name},
                                {"AdsIsReady", "(Ljava/lang/String;)Z"},
                                {"ForceUpdatePosition", "(Ljava/lang/String;II)V"},
                                {"Destory", name},
                                {"IsPermission", "(Ljava/lang/String;)Z"}});
  wrapperClass("OTAnalysisWrapper", {{"CustomEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V"},
                                     {"onBegin", name},
                                     {"onCompleted", name},
                                     {"onFaild", "(Ljava/lang/String;Ljava/lang/String;)V"}});
  wrapperClass("OTOtherSDKWrapper", {{"CustomMethod", "(Ljava/lang/String;Ljava/lang/String;)V"}});

  registerSimulatedClass(std::string(Pkg) + "OTPluginSDK", [&s] {
    auto cls = std::make_shared<SimulatedClass>(std::string(Pkg) + "OTPluginSDK");
    // A new wrapper of the named class, or null when the test asks for it.
    auto wrapper = [&s](const std::string& init, const std::string& shortName) -> JavaValue {
      if (s.nullInits.count(init)) return JavaObject::null(Pkg + shortName);
      auto& backend = *simulatedBackend();
      return backend.standIn(Pkg + shortName)->wrap(std::make_shared<Wrapper>());
    };
    cls->staticMethod("InitAds", "(Ljava/lang/String;FLcom/oltra/otpluginsdk/OTADSListener;)Ljava/lang/Object;",
                      [&s, wrapper](JavaArgs& a) {
                        // Stored before enter(), so that a hook on "InitAds" can already report
                        // through the listener while the start is still running.
                        s.listener = std::get<JavaObject>(a[2]);
                        s.enter("OTPluginSDK", "InitAds", a);
                        return wrapper("InitAds", "OTADSWrapper");
                      });
    cls->staticMethod("InitAnalysis", "(Ljava/lang/String;)Ljava/lang/Object;", [&s, wrapper](JavaArgs& a) {
      s.enter("OTPluginSDK", "InitAnalysis", a);
      return wrapper("InitAnalysis", "OTAnalysisWrapper");
    });
    cls->staticMethod("InitOtherSDK", "(Ljava/lang/String;)Ljava/lang/Object;", [&s, wrapper](JavaArgs& a) {
      s.enter("OTPluginSDK", "InitOtherSDK", a);
      return wrapper("InitOtherSDK", "OTOtherSDKWrapper");
    });
    cls->staticMethod("ExiteGame", "()V", [&s](JavaArgs& a) {
      s.enter("OTPluginSDK", "ExiteGame", a);
      return JavaValue();
    });
    cls->staticMethod("GetChannelName", "()Ljava/lang/String;", [&s](JavaArgs& a) {
      s.enter("OTPluginSDK", "GetChannelName", a);
      return JavaValue(s.channelName);
    });
    return cls;
  });
  return s;
}

void PluginStandIn::enter(const std::string& cls, const std::string& method, const JavaArgs& args) {
  std::string call = cls + "." + method + "(";
  for (std::size_t i = 0; i < args.size(); ++i) call += (i ? ", " : "") + text(args[i]);
  call += ")";
  if (!engine::platform::isMainThread()) call += " [other thread]";
  record(call);
  {
    // This lock ends before the hook runs. Hooks call lastArgs(), which takes the same mutex, and
    // a std::mutex must not be locked twice by one thread.
    std::lock_guard guard(lock_);
    lastArgs_[method] = args;
  }
  if (auto it = during.find(method); it != during.end()) it->second();
  // Throwing comes last, so a failing call is still recorded and its hook has run.
  if (method == throwingMethod) throw JavaException("java.lang.RuntimeException", "the plugin failed in " + method);
}

void PluginStandIn::record(const std::string& call) {
  std::lock_guard guard(lock_);
  calls_.push_back(call);
}

std::vector<std::string> PluginStandIn::calls() {
  std::lock_guard guard(lock_);
  return calls_;
}

void PluginStandIn::clearCalls() {
  std::lock_guard guard(lock_);
  calls_.clear();
}

std::vector<std::string> PluginStandIn::callsOf(const std::string& prefix) {
  std::vector<std::string> out;
  // calls() returns a copy made under the lock, so the filtering itself needs none.
  for (const auto& c : calls())
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

JavaArgs PluginStandIn::lastArgs(const std::string& method) {
  std::lock_guard guard(lock_);
  // The key is the method name without its class, so methods of the same name in two classes would
  // share one entry.
  auto it = lastArgs_.find(method);
  return it == lastArgs_.end() ? JavaArgs{} : it->second;
}
