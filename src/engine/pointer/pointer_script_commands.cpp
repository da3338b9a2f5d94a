#include "engine/pointer/pointer_script_commands.h"

#include <cstdlib>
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

struct Resolvers {
  std::vector<std::pair<int, ScreenPointResolver>> list;
  int nextId = 1;
};
Resolvers& resolvers() {
  static Resolvers r;
  return r;
}

using Outcome = ScriptRunner::Outcome;
using K = InputEvent::Kind;

// Pointer events for finger 0 on a touch device, the left mouse button otherwise.
void queuePointer(K touchKind, Vec2 p) {
  if (Input::touchSupported()) {
    Input::queueEvent({touchKind, 0, p, {}, KeyCode::None});
    return;
  }
  Input::queueEvent({K::MouseMove, 0, p, {}, KeyCode::None});
  if (touchKind == K::TouchDown) Input::queueEvent({K::MouseDown, 0, p, {}, KeyCode::None});
  if (touchKind == K::TouchUp) Input::queueEvent({K::MouseUp, 0, p, {}, KeyCode::None});
}

// Done once every queued event has reached the input state (a release waits one frame).
ScriptRunner::Continuation untilInputDrained() {
  return [] { return !Input::hasQueuedEvents(); };
}

Result<Vec2> objectPoint(const std::string& atPath) {
  SceneObject* o = findScriptObject(atPath);
  if (!o) return Error{"no object " + atPath + " in the active scene or the persistent objects"};
  auto p = screenPointOf(*o);
  if (!p) return Error{atPath + " has no screen point (it needs a collider or a renderer, and a main camera)"};
  return *p;
}

Outcome tapCommand(const ScriptLine& l) {
  Vec2 p;
  if (l.words.size() == 3) {
    // Reference pixels of the design, origin top left.
    float x = std::strtof(l.words[1].c_str(), nullptr), y = std::strtof(l.words[2].c_str(), nullptr);
    p = {x * static_cast<float>(Screen::width()) / kDesignWidth,
         (kDesignHeight - y) * static_cast<float>(Screen::height()) / kDesignHeight};
  } else {
    auto point = objectPoint(l.words[1]);
    if (!point) return {Error{point.error()}, {}};
    p = point.value();
  }
  queuePointer(K::TouchDown, p);
  queuePointer(K::TouchUp, p);
  return {Status::success(), untilInputDrained()};
}

Outcome dragCommand(const ScriptLine& l) {
  auto from = objectPoint(l.words[1]);
  if (!from) return {Error{from.error()}, {}};
  auto to = objectPoint(l.words[2]);
  if (!to) return {Error{to.error()}, {}};
  float seconds = l.words.size() > 3 ? std::strtof(l.words[3].c_str(), nullptr) : kDefaultDragSeconds;
  Vec2 a = from.value(), b = to.value();
  queuePointer(K::TouchDown, a);
  double start = Time::unscaledTime();
  auto released = std::make_shared<bool>(false);
  return {Status::success(), [a, b, seconds, start, released] {
            if (*released) return !Input::hasQueuedEvents();
            if (Input::hasQueuedEvents()) return false;  // the press is not seen yet
            double t = seconds > 0 ? (Time::unscaledTime() - start) / seconds : 1.0;
            if (t >= 1.0) {
              queuePointer(K::TouchMove, b);
              queuePointer(K::TouchUp, b);
              *released = true;
              return false;
            }
            auto f = static_cast<float>(t);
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

Outcome expectObjectCommand(const ScriptLine& l) {
  SceneObject* o = findScriptObject(l.words[2]);
  if (!o) return {Error{"no object " + l.words[2] + " in the active scene or the persistent objects"}, {}};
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
  for (auto it = resolvers().list.rbegin(); it != resolvers().list.rend(); ++it)
    if (auto p = it->second(object)) return p;
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  Rect box;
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

}  // namespace engine
