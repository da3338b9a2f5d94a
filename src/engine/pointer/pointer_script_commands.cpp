/*
 * Carries out script commands by queueing input events and by looking up scene objects. A command
 * that needs several frames returns a continuation, which answers false until the command is done;
 * the others finish at once. Pointer targets pass through targetPoint(): coordinates are scaled to
 * the screen, while a reference becomes an object in resolveScriptObject() and then a pixel in
 * screenPointOf(). Other code extends those two lookups through the tables in resolvers() and
 * referenceKinds(), which live as long as the program.
 */
#include "engine/pointer/pointer_script_commands.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/object/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_setup.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/runtime/script.h"
#include "engine/runtime/time.h"

namespace engine {

namespace {

constexpr float kDefaultDragSeconds = 0.5f;
// Game time is a sum of float steps: a hold or drag of N steps must end on the Nth frame, not
// one frame later because the sum fell a hair short of the seconds written in the script.
constexpr double kStepTolerance = 1e-6;

// Ids only count up, so the id of a removed resolver is not handed out again. The list keeps the
// order of adding, which screenPointOf() relies on.
struct Resolvers {
  std::vector<std::pair<int, ScreenPointResolver>> list;
  int nextId = 1;
};
Resolvers& resolvers() {
  static Resolvers r;
  return r;
}

// The two directions of one kind: text to object, and object to text. `name` may be empty;
// scriptReferenceOf() then skips the kind.
struct ReferenceKind {
  ScriptObjectResolver resolve;
  ScriptObjectNamer name;
};
std::map<std::string, ReferenceKind>& referenceKinds() {
  static std::map<std::string, ReferenceKind> kinds;
  return kinds;
}

using Outcome = ScriptRunner::Outcome;
using K = InputEvent::Kind;

// Pointer events for finger 0 on a touch device, the left mouse button otherwise.
void queuePointer(K touchKind, Vec2 p) {
  if (Input::touchSupported()) {
    Input::queueEvent({touchKind, 0, p, {}, KeyCode::None});
    return;
  }
  // The move comes first so that the button changes at p and not at the last position. For a plain
  // drag step this is the only event.
  Input::queueEvent({K::MouseMove, 0, p, {}, KeyCode::None});
  if (touchKind == K::TouchDown) Input::queueEvent({K::MouseDown, 0, p, {}, KeyCode::None});
  if (touchKind == K::TouchUp) Input::queueEvent({K::MouseUp, 0, p, {}, KeyCode::None});
}

// Done once every queued event has reached the input state (a release waits one frame).
ScriptRunner::Continuation untilInputDrained() {
  return [] { return !Input::hasQueuedEvents(); };
}

// With 0.1 seconds written the bound is 0.099999, so an elapsed 0.0999995 already counts.
bool secondsPassed(double start, double seconds) { return Time::unscaledTime() - start >= seconds - kStepTolerance; }

Result<Vec2> objectPoint(const std::string& reference) {
  auto o = resolveScriptObject(reference);
  if (!o) return Error{o.error()};
  auto p = screenPointOf(*o.value());
  if (!p) return Error{reference + " has no screen point (it needs a collider or a renderer, and a main camera)"};
  return *p;
}

// strtof gives 0 for text that is no number, so a bad word would pass unnoticed here.
float number(const std::string& word) { return std::strtof(word.c_str(), nullptr); }

// The pointer target at words[i] (an object reference or X Y in reference pixels); `next` is
// moved past it. The parser has checked the shape.
Result<Vec2> targetPoint(const std::vector<std::string>& words, std::size_t& next) {
  // In "drag 100 200 @Box 1" the first call reads words 1 and 2 and leaves `next` at 3; the second
  // reads @Box and leaves it at 4, the seconds.
  const std::string& w = words[next];
  if (w[0] == '@' || w.find(':') != std::string::npos) {
    ++next;
    return objectPoint(w);
  }
  next += 2;
  return referenceToScreen({number(w), number(words[next - 1])});
}

Outcome tapCommand(const ScriptLine& l) {
  std::size_t next = 1;
  Result<Vec2> point = Vec2{};
  if (l.words[1] == "world") {
    Camera* camera = Camera::main();
    if (!camera) return {Error{"tap world needs a main camera (an enabled camera tagged MainCamera)"}, {}};
    point = camera->worldToScreenPoint({number(l.words[2]), number(l.words[3]), 0}).xy();
    next = 4;
  } else {
    point = targetPoint(l.words, next);
  }
  if (!point) return {Error{point.error()}, {}};
  const Vec2 p = point.value();
  queuePointer(K::TouchDown, p);
  if (next == l.words.size()) {
    // Lifted at once: the input state keeps the release for the next frame.
    queuePointer(K::TouchUp, p);
    return {Status::success(), untilInputDrained()};
  }
  // The hold is counted from the moment the command runs, not from the frame that sees the press.
  const double hold = std::strtod(l.words[next].c_str(), nullptr), start = Time::unscaledTime();
  // The lambda holds its captures as constants, so the flag sits behind a shared pointer: a change
  // made in one call is seen by the next, even through a copy of the lambda.
  auto released = std::make_shared<bool>(false);
  return {Status::success(), [p, hold, start, released] {
            if (*released) return !Input::hasQueuedEvents();
            // Both conditions must hold before the finger lifts: however short the hold, the
            // release is not queued while the press is still waiting. Later calls only wait for
            // the release to drain.
            if (Input::hasQueuedEvents() || !secondsPassed(start, hold)) return false;
            queuePointer(K::TouchUp, p);
            *released = true;
            return false;
          }};
}

Outcome dragCommand(const ScriptLine& l) {
  std::size_t next = 1;
  auto from = targetPoint(l.words, next);
  if (!from) return {Error{from.error()}, {}};
  // Both ends are fixed before the press is queued, so a bad second target leaves no finger down,
  // and a target that moves during the drag is not followed.
  auto to = targetPoint(l.words, next);
  if (!to) return {Error{to.error()}, {}};
  double seconds = next < l.words.size() ? std::strtod(l.words[next].c_str(), nullptr) : kDefaultDragSeconds;
  Vec2 a = from.value(), b = to.value();
  queuePointer(K::TouchDown, a);
  double start = Time::unscaledTime();
  auto released = std::make_shared<bool>(false);
  return {Status::success(), [a, b, seconds, start, released] {
            if (*released) return !Input::hasQueuedEvents();
            if (Input::hasQueuedEvents()) return false;  // the press is not seen yet
            // A duration of zero or less ends here, which also keeps the division below from a
            // zero divisor.
            if (seconds <= 0 || secondsPassed(start, seconds)) {
              // The steps below stop short of b, because the fraction stays under 1; this move
              // puts the pointer exactly on the end before the release.
              queuePointer(K::TouchMove, b);
              queuePointer(K::TouchUp, b);
              *released = true;
              return false;
            }
            // The position follows elapsed time, not a count of frames: 0.2 s into a 0.5 s drag f
            // is 0.4, so from x 100 to 300 the pointer is at 180.
            auto f = static_cast<float>((Time::unscaledTime() - start) / seconds);
            queuePointer(K::TouchMove, a + (b - a) * f);
            return false;
          }};
}

Outcome keyCommand(const ScriptLine&) {
  Input::queueEvent({K::KeyDown, 0, {}, {}, KeyCode::Escape});
  Input::queueEvent({K::KeyUp, 0, {}, {}, KeyCode::Escape});
  return {Status::success(), untilInputDrained()};
}

// The window losing or regaining the focus, and the application going to the background and
// coming back, as the platform reports them.
Outcome focusCommand(const ScriptLine& l) {
  Input::queueEvent({l.words[1] == "lost" ? K::FocusLost : K::FocusGained, 0, {}, {}, KeyCode::None});
  return {Status::success(), untilInputDrained()};
}

Outcome pauseCommand(const ScriptLine& l) {
  Input::queueEvent({l.words[1] == "on" ? K::Pause : K::Resume, 0, {}, {}, KeyCode::None});
  return {Status::success(), untilInputDrained()};
}

// The command's name takes two words, so in "expect object @Box active" the reference is word 2
// and the state word 3. The check is made once, without waiting for the state to change.
Outcome expectObjectCommand(const ScriptLine& l) {
  auto found = resolveScriptObject(l.words[2]);
  if (!found) return {Error{found.error()}, {}};
  SceneObject* o = found.value();
  bool wantActive = l.words[3] == "active";
  if (o->activeInHierarchy() != wantActive)
    return {Error{"expected " + l.words[2] + " " + l.words[3] + ", it is " + (o->activeInHierarchy() ? "active" : "inactive")}, {}};
  return {};
}

Outcome screenshotCommand(const ScriptLine& l) {
  Status st = RenderSystem::get().screenshotNow(l.words[1]);
  if (!st) return {Error{"screenshot " + st.error()}, {}};
  return {};
}

// registerPointerScriptCommands() walks this table, so a new command needs a row here to be known
// to the script runner.
const struct {
  const char* name;
  Outcome (*run)(const ScriptLine&);
} kCommands[] = {
    {"tap", tapCommand},
    {"drag", dragCommand},
    {"key", keyCommand},
    {"focus", focusCommand},
    {"pause", pauseCommand},
    {"expect object", expectObjectCommand},
    {"screenshot", screenshotCommand},
};

}  // namespace

void registerPointerScriptCommands() {
  for (const auto& c : kCommands) ScriptRunner::registerCommand(c.name, c.run);
}

int addScreenPointResolver(ScreenPointResolver resolver) {
  int id = resolvers().nextId++;
  resolvers().list.emplace_back(id, std::move(resolver));
  return id;
}

void removeScreenPointResolver(int id) {
  std::erase_if(resolvers().list, [id](const auto& entry) { return entry.first == id; });
}

std::optional<Vec2> screenPointOf(SceneObject& object) {
  // Newest first: a resolver added later overrides earlier ones, and one that returns nothing
  // passes the object on. They run before the camera check, so they can answer without a main
  // camera.
  for (auto it = resolvers().list.rbegin(); it != resolvers().list.rend(); ++it)
    if (auto p = it->second(object)) return p;
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  Rect box;
  // A collider's bounds win over a renderer's when the object has both.
  if (auto* c = object.getComponent<Collider2D>()) box = c->bounds();
  else if (auto* r = object.getComponent<Renderer>()) box = r->bounds();
  else return std::nullopt;
  Vec2 centre = box.center();
  return camera->worldToScreenPoint({centre.x, centre.y, object.transform()->position().z}).xy();
}

SceneObject* findScriptObject(const std::string& atPath) {
  std::string path = !atPath.empty() && atPath[0] == '@' ? atPath.substr(1) : atPath;
  return World::get().findByPath(path);
}

void registerScriptObjectKind(const std::string& kind, ScriptObjectResolver resolve, ScriptObjectNamer name) {
  // Registering a kind again replaces both of its functions.
  referenceKinds()[kind] = {std::move(resolve), std::move(name)};
}

Result<SceneObject*> resolveScriptObject(const std::string& reference) {
  if (!reference.empty() && reference[0] == '@') {
    if (SceneObject* o = findScriptObject(reference)) return o;
    return Error{"no object " + reference + " in the active scene or the persistent objects"};
  }
  auto colon = reference.find(':');
  // Splits at the first colon: "bag:1001" gives the kind "bag" and the value "1001". Without a
  // colon the whole text is looked up, so the npos test below is what rejects a bare "bag".
  auto kind = referenceKinds().find(reference.substr(0, colon));
  if (colon == std::string::npos || kind == referenceKinds().end())
    return Error{"\"" + reference + "\" is neither @Path nor a reference this program knows"};
  return kind->second.resolve(reference.substr(colon + 1));
}

std::optional<std::string> scriptReferenceOf(SceneObject& object) {
  // Kinds are tried in the map's order, sorted by name, and the first that can name the object
  // wins over its path.
  for (auto& [kind, entry] : referenceKinds())
    if (auto value = entry.name ? entry.name(object) : std::nullopt) return kind + ":" + *value;
  const std::string path = object.path();
  // The path must lead back to this very object; when it finds another one, there is no reference
  // to give.
  if (World::get().findByPath(path) == &object) return "@" + path;
  return std::nullopt;
}

// The axes scale separately and y is flipped: reference y 0 becomes the screen's full height and
// kDesignHeight becomes 0.
Vec2 referenceToScreen(Vec2 reference) {
  return {reference.x * static_cast<float>(Screen::width()) / kDesignWidth,
          (kDesignHeight - reference.y) * static_cast<float>(Screen::height()) / kDesignHeight};
}

// The inverse of referenceToScreen(), apart from float rounding; change the two together.
Vec2 screenToReference(Vec2 screen) {
  return {screen.x * kDesignWidth / static_cast<float>(Screen::width()),
          kDesignHeight - screen.y * kDesignHeight / static_cast<float>(Screen::height())};
}

}  // namespace engine
