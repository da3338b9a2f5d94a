#include "debug_overlay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "engine/fsm/state_machine_component.h"
#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/pointer/event_system.h"
#include "engine/render/font.h"
#include "engine/render/mesh_batch.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"

namespace otgame {

namespace {

using engine::Color;
using engine::Vec2;
using Clock = std::chrono::steady_clock;

// Over every canvas overlay (the canvases draw at 0), so nothing the game shows can hide it.
constexpr int kOverlayOrder = 1000;
constexpr Color kPanel{0.05f, 0.06f, 0.08f, 0.72f};
constexpr Color kErrorBanner{0.48f, 0.07f, 0.07f, 0.88f};
constexpr Color kInfoBanner{0.07f, 0.32f, 0.14f, 0.88f};
constexpr Color kInk{0.93f, 0.95f, 0.97f, 1};
constexpr Color kDimInk{0.70f, 0.76f, 0.82f, 1};
// How long a message that is not an error stays.
constexpr auto kMessageTime = std::chrono::seconds(3);
// Long enough to read a file, place and reason; not for good, since the banner covers the top of
// the screen (an interstitial's close button, the settings) and the log keeps the error anyway.
constexpr auto kErrorTime = std::chrono::seconds(15);
// Weight of the newest frame in the smoothed frame time.
constexpr double kSmoothing = 0.1;

struct OverlayState {
  int overlayId = 0;
  bool visible = false;
  std::vector<std::string> panel;
  std::vector<std::string> message;
  bool messageIsError = false;
  Clock::time_point messageUntil;
  std::optional<Clock::time_point> lastFrame;
  double frameSeconds = 0;
  // Rasterised lines of the last frame, by text: most lines stay the same from frame to frame.
  std::map<std::string, std::shared_ptr<engine::Texture>> glyphs;
};

OverlayState& state() {
  static OverlayState s;
  return s;
}

// Text size in pixels: a fraction of the screen's width, within what stays readable and small.
int textPixels() { return std::clamp(engine::Screen::width() / 34, 12, 30); }

std::string pointerLine() {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return "pointer: (no event system)";
  engine::PointerEventData data(events);
  data.position = engine::Input::mousePosition();
  std::vector<engine::RaycastResult> hits;
  events->raycastAll(data, hits);
  for (const auto& hit : hits)
    if (hit.isValid()) return "pointer: " + hit.gameObject->path();
  return "pointer: nothing";
}

void addMachineLines(std::vector<std::string>& lines) {
  std::vector<std::string> running;
  int idle = 0;
  for (const auto& machine : engine::StateMachineComponent::all()) {
    if (!machine) continue;
    if (!machine->isActiveAndEnabled()) {
      ++idle;
      continue;
    }
    const std::string& name = machine->machineName();
    running.push_back("  " + machine->sceneObject()->path() + (name.empty() ? "" : " [" + name + "]") + ": " +
                      machine->machine().activeStateName());
  }
  lines.push_back("state machines: " + std::to_string(running.size()) + " running, " + std::to_string(idle) +
                  " inactive");
  lines.insert(lines.end(), running.begin(), running.end());
}

std::vector<std::string> collectPanelLines() {
  auto& s = state();
  char timing[64];
  std::snprintf(timing, sizeof timing, "%.1f ms  %.0f fps", s.frameSeconds * 1000,
                s.frameSeconds > 0 ? 1 / s.frameSeconds : 0.0);
  std::vector<std::string> lines{timing, "scene: " + engine::SceneManager::activeScene().name, pointerLine()};
  addMachineLines(lines);
  return lines;
}

float textWidth(const std::string& text, int px) { return engine::Fonts::measureText(text, px).x; }

// The length of the longest start of `text` no wider than `width`, cut between characters.
std::size_t fittingLength(const std::string& text, int px, float width) {
  std::size_t fit = 0;
  for (std::size_t end = 1; end <= text.size(); ++end) {
    if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
    if (textWidth(text.substr(0, end), px) > width) break;
    fit = end;
  }
  return fit;
}

// A line shortened with an ellipsis to fit the width.
std::string truncated(const std::string& line, int px, float width) {
  if (textWidth(line, px) <= width) return line;
  return line.substr(0, fittingLength(line, px, width - textWidth("...", px))) + "...";
}

// A line broken at spaces and slashes to fit the width (a word wider than it is cut).
std::vector<std::string> wrapped(const std::string& line, int px, float width) {
  std::vector<std::string> out;
  std::string rest = line;
  while (!rest.empty()) {
    if (textWidth(rest, px) <= width) {
      out.push_back(rest);
      break;
    }
    std::size_t fit = std::max<std::size_t>(fittingLength(rest, px, width), 1);
    std::size_t cut = rest.find_last_of(" /", fit - 1);
    if (cut == std::string::npos || cut == 0) cut = fit;
    else cut += 1;
    out.push_back(rest.substr(0, cut));
    rest = rest.substr(cut);
  }
  return out;
}

void addRect(engine::MeshBatch& batch, engine::Rect r, Color color, const engine::Texture* texture = nullptr) {
  const engine::Vertex corners[4] = {{{r.x, r.y}, color, {0, 1}},
                                     {{r.xMax(), r.y}, color, {1, 1}},
                                     {{r.xMax(), r.yMax()}, color, {1, 0}},
                                     {{r.x, r.yMax()}, color, {0, 0}}};
  batch.addQuad(texture, corners);
}

// Draws a block of lines on a background whose top edge is at `top`; returns its bottom edge.
float drawBlock(engine::MeshBatch& batch, const std::vector<std::string>& lines, float top, float width,
                Color background, std::map<std::string, std::shared_ptr<engine::Texture>>& glyphs) {
  auto& s = state();
  const int px = textPixels();
  const float pad = static_cast<float>(px) / 2, lineHeight = static_cast<float>(px) * 1.25f;
  const float height = static_cast<float>(lines.size()) * lineHeight + 2 * pad;
  addRect(batch, {pad, top - height, width, height}, background);
  float y = top - pad;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& text = lines[i];
    y -= lineHeight;
    if (text.empty()) continue;
    auto& texture = glyphs[text];
    if (!texture) {
      auto old = s.glyphs.find(text);
      texture = old != s.glyphs.end() ? old->second : engine::Fonts::renderText(text, px);
    }
    if (!texture) continue;
    auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    addRect(batch, {2 * pad, y + (lineHeight - h) / 2, w, h}, i == 0 ? kInk : kDimInk, texture.get());
  }
  return top - height - pad / 2;
}

void draw(engine::MeshBatch& batch) {
  auto& s = state();
  auto now = Clock::now();
  if (s.lastFrame) {
    double seconds = std::chrono::duration<double>(now - *s.lastFrame).count();
    s.frameSeconds = s.frameSeconds == 0 ? seconds : s.frameSeconds + (seconds - s.frameSeconds) * kSmoothing;
  }
  s.lastFrame = now;
  if (!s.message.empty() && now > s.messageUntil) s.message.clear();
  s.panel = s.visible ? collectPanelLines() : std::vector<std::string>{};
  if (s.panel.empty() && s.message.empty()) {
    s.glyphs.clear();
    return;
  }

  const int px = textPixels();
  const float pad = static_cast<float>(px) / 2;
  const float width = static_cast<float>(engine::Screen::width()) - 2 * pad;
  const float textRoom = width - 2 * pad;
  // The panel may take the upper two thirds of the screen; machines beyond are counted.
  const auto room = static_cast<std::size_t>(std::max(3.0f, static_cast<float>(engine::Screen::height()) * 2 / 3 /
                                                                 (static_cast<float>(px) * 1.25f)));
  std::map<std::string, std::shared_ptr<engine::Texture>> glyphs;
  float top = static_cast<float>(engine::Screen::height()) - pad;
  if (!s.message.empty()) {
    std::vector<std::string> lines;
    for (const auto& line : s.message) {
      auto parts = wrapped(line, px, textRoom);
      lines.insert(lines.end(), parts.begin(), parts.end());
    }
    top = drawBlock(batch, lines, top, width, s.messageIsError ? kErrorBanner : kInfoBanner, glyphs);
  }
  if (!s.panel.empty()) {
    std::vector<std::string> lines;
    for (const auto& line : s.panel) lines.push_back(truncated(line, px, textRoom));
    if (lines.size() > room) {
      std::size_t hidden = lines.size() - room + 1;
      lines.resize(room - 1);
      lines.push_back("  ... " + std::to_string(hidden) + " more");
    }
    // As wide as its longest line: the panel covers no more of the game than it must.
    float widest = 0;
    for (const auto& line : lines) widest = std::max(widest, textWidth(line, px));
    drawBlock(batch, lines, top, std::min(width, widest + 2 * pad), kPanel, glyphs);
  }
  s.glyphs = std::move(glyphs);
}

}  // namespace

engine::Status DebugOverlay::install() {
  auto& s = state();
  if (s.overlayId) return engine::Status::success();
  s.overlayId = engine::RenderSystem::get().addOverlay(kOverlayOrder, draw);
  return engine::Status::success();
}

void DebugOverlay::uninstall() {
  auto& s = state();
  if (!s.overlayId) return;
  engine::RenderSystem::get().removeOverlay(s.overlayId);
  s = OverlayState{};
}

void DebugOverlay::toggle() { state().visible = !state().visible; }
bool DebugOverlay::visible() { return state().visible; }

void DebugOverlay::showMessage(std::vector<std::string> lines, bool error) {
  auto& s = state();
  s.message = std::move(lines);
  s.messageIsError = error;
  s.messageUntil = Clock::now() + (error ? kErrorTime : kMessageTime);
}

const std::vector<std::string>& DebugOverlay::panelLines() { return state().panel; }
const std::vector<std::string>& DebugOverlay::messageLines() { return state().message; }

}  // namespace otgame
