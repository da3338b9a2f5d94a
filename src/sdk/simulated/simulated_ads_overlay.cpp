/*
 * Draws the units an ad network reports as showing, as objects under one overlay canvas. sync
 * compares the network, its revision and the screen version with those of the last drawing; on a
 * difference rebuild destroys the old objects and draws them anew. With a network present,
 * updateCountdowns then rewrites the texts, bars and active flags that move with time. The two
 * halves meet through object names: the drawing functions name a unit's object by its id and its
 * parts by fixed names such as "Countdown", and updateCountdowns finds them again by those names,
 * so a rename has to be made on both sides.
 */
#include "sdk/simulated/simulated_ads_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/image.h"
#include "engine/object/world.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "sdk/simulated/simulated_ad_network.h"
#include "ui/ot_drawn_ui.h"
#include "ui/ot_ui_adaptation.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr const char* kRootName = "OTSimulatedAds";
// Over every canvas of the game, under the platform dialogs (32000).
constexpr int kSortingOrder = 31000;
// The rectangle's size in UI units: the slot the win and lose panels keep for it.
constexpr Vec2 kRectSize{600, 100};
constexpr Vec2 kBannerSize{400, 76};

// The house palette of the simulated network: navy, gold, a warm orange and a fresh green.
constexpr Color kNavy{0.10f, 0.13f, 0.22f, 1};
constexpr Color kGold{0.96f, 0.76f, 0.26f, 1};
constexpr Color kOrange{0.93f, 0.55f, 0.20f, 1};
constexpr Color kGreen{0.26f, 0.68f, 0.36f, 1};
constexpr Color kPaper{0.98f, 0.96f, 0.90f, 1};
constexpr Color kInk{0.12f, 0.12f, 0.14f, 1};
constexpr Color kGrey{0.45f, 0.45f, 0.48f, 1};

// One language's wording. kEnglish and kChinese fill it by position, so a new field needs its text
// at the same place in both.
struct Texts {
  const char* title;
  const char* tagline;
  const char* play;
  const char* rewardIn;  // followed by the seconds
  const char* rewarded;
  // Shown under a rewarded video until the reward is earned; then `back` replaces it.
  const char* watch;
  const char* back;
};
constexpr Texts kEnglish{"Puzzle Mansion", "Thirty rooms. One way out.", "PLAY", "Reward in ", "Reward earned",
                         "Watch to the end to earn your reward",
                         "Close the video to return to the game"};
constexpr Texts kChinese{"谜之宅邸", "三十个房间，只有一条出路。", "开始", "奖励倒计时 ", "已获得奖励", "看完视频即可获得奖励",
                         "关闭视频即可回到游戏"};

// Only the exact code "zh-cn" selects Chinese; any other language reads English. Titles and
// taglines keep the language of the last rebuild, while updateCountdowns asks again at each call.
const Texts& texts() { return engine::platform::systemLanguage() == "zh-cn" ? kChinese : kEnglish; }

// Images ignore taps unless asked: the decorative pieces leave them to the unit's outermost image,
// which is the one that keeps them from the game.
engine::Image* fill(SceneObject* o, Color color, bool takesTaps = false) {
  auto* image = o->addComponent<engine::Image>();
  image->setColor(color);
  image->setRaycastTarget(takesTaps);
  return image;
}

// A coloured block at a place of its parent, with a label.
SceneObject* block(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
                   const std::string& label = "", int fontSize = 24, Color ink = Color::white()) {
  // The same anchor serves as minimum and maximum, so `size` is the block's own size and not a
  // difference from the parent's.
  SceneObject* o = OTDrawnChild(parent, name, anchor, anchor, position, size);
  fill(o, color);
  if (!label.empty()) OTDrawnText(OTDrawnStretched(o, "Label"), label, fontSize, ink);
  return o;
}

SceneObject* line(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                  const std::string& text, int fontSize, Color color,
                  engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
  SceneObject* o = OTDrawnChild(parent, name, anchor, anchor, position, size);
  OTDrawnText(o, text, fontSize, color, alignment);
  return o;
}

// Places a unit at a native position (screen pixels, y from the top: the unit's centre), or
// where `fallback` anchors it when the game gave none.
void place(SceneObject* o, const OTSimulatedAdView& ad, Vec2 size, float pixelsPerUnit) {
  engine::UIRect* r = o->rect();
  // The size is set in either case; without a position the anchors and pivot chosen by the drawing
  // function stay as they are.
  r->setSizeDelta(size);
  if (!ad.positioned) return;
  // With both anchors in the bottom left corner and the pivot in the middle, the anchored position
  // is the distance of the unit's centre from that corner.
  r->setAnchorMin({0, 0});
  r->setAnchorMax({0, 0});
  r->setPivot({0.5f, 0.5f});
  // Flips y to count from the bottom, then turns pixels into units. On a screen 1920 pixels high
  // at 1.5 pixels per unit, x 540 and y 480 give 540 / 1.5 = 360 and (1920 - 480) / 1.5 = 960.
  r->setAnchoredPosition({ad.x / pixelsPerUnit, (engine::Screen::height() - ad.y) / pixelsPerUnit});
}

// At the top centre, over the level number: the one place of the game's screens where it hides
// no control (the bar's buttons stand at its sides, the bag along the bottom).
void drawBanner(SceneObject* root, const OTSimulatedAdView& ad, float pixelsPerUnit) {
  const Texts& t = texts();
  SceneObject* strip = OTDrawnChild(root, ad.id, {0.5f, 1}, {0.5f, 1}, {0, -6}, kBannerSize);
  // Hangs the strip from its top edge, six units below the top of the screen. This has to come
  // before place, which changes the pivot to the centre for a banner with a position of its own.
  strip->rect()->setPivot({0.5f, 1});
  fill(strip, kGold, true);
  place(strip, ad, kBannerSize, pixelsPerUnit);
  // Six units smaller each way than the strip, 394 by 70 inside 400 by 76, so the gold behind it
  // shows as a border.
  SceneObject* inner = OTDrawnChild(strip, "Inner", {0, 0}, {1, 1}, {0, 0}, {-6, -6});
  fill(inner, kNavy);
  block(inner, "Badge", {0, 0.5f}, {30, 0}, {40, 26}, kGold, "AD", 16, kInk);
  line(inner, "Title", {0, 0.5f}, {160, 12}, {200, 32}, t.title, 24, Color::white());
  line(inner, "Tagline", {0, 0.5f}, {160, -15}, {200, 24}, t.tagline, 14, kGold);
  block(inner, "Play", {1, 0.5f}, {-56, 0}, {92, 46}, kGreen, t.play, 20);
}

// Stands in the middle of the canvas when the game gave no position. The navy frame takes the
// taps, and the card inside it is eight units smaller each way, which leaves the frame visible as
// an edge.
void drawRect(SceneObject* root, const OTSimulatedAdView& ad, float pixelsPerUnit) {
  const Texts& t = texts();
  SceneObject* frame = OTDrawnChild(root, ad.id, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kRectSize);
  fill(frame, kNavy, true);
  place(frame, ad, kRectSize, pixelsPerUnit);
  SceneObject* card = OTDrawnChild(frame, "Card", {0, 0}, {1, 1}, {0, 0}, {-8, -8});
  fill(card, kPaper);
  block(card, "Icon", {0, 0.5f}, {50, 0}, {72, 72}, kOrange, "?", 52);
  line(card, "Title", {0, 0.5f}, {250, 14}, {290, 36}, t.title, 28, kInk);
  line(card, "Tagline", {0, 0.5f}, {250, -18}, {290, 28}, t.tagline, 18, kGrey);
  block(card, "Play", {1, 0.5f}, {-72, 0}, {112, 52}, kGreen, t.play, 24);
  block(card, "Badge", {1, 1}, {-20, -13}, {36, 22}, kGold, "AD", 14, kInk);
}

// The close button of a full-screen ad: a white disc-like square with a cross, top right.
void drawClose(SceneObject* screen, const std::string& id, const std::weak_ptr<OTSimulatedAdNetwork>& network) {
  SceneObject* close = block(screen, "Close", {1, 1}, {-56, -56}, {72, 72}, {1, 1, 1, 0.92f}, "\u2715", 36, kInk);
  // block creates images that ignore taps, so the one behind the button has to be switched back
  // on.
  close->getComponent<engine::Image>()->setRaycastTarget(true);
  // The listener outlives this call, so it holds its own copy of the id. The weak pointer keeps a
  // button from holding the network alive; once the network is gone, a tap does nothing.
  close->addComponent<engine::Button>()->onClick().addListener([network, id] {
    if (auto n = network.lock()) n->close(id);
  });
}

void drawInterstitial(SceneObject* root, const OTSimulatedAdView& ad, const std::weak_ptr<OTSimulatedAdNetwork>& network) {
  const Texts& t = texts();
  SceneObject* screen = OTDrawnStretched(root, ad.id);
  // Opaque and taking taps over the whole canvas, so the game beneath is neither seen nor touched.
  fill(screen, {0.02f, 0.02f, 0.04f, 1}, true);
  SceneObject* card = block(screen, "Card", {0.5f, 0.5f}, {0, 0}, {520, 760}, kNavy);
  SceneObject* art = block(card, "Art", {0.5f, 1}, {0, -240}, {480, 440}, kOrange);
  OTDrawnText(OTDrawnChild(art, "Title", {0, 0.5f}, {1, 0.5f}, {0, 40}, {0, 200}), t.title, 56, Color::white());
  block(art, "Door", {0.5f, 0}, {0, 80}, {120, 150}, kNavy);
  line(card, "Tagline", {0.5f, 0}, {0, 230}, {480, 40}, t.tagline, 26, Color::white(), engine::TextAnchor::MiddleCenter);
  block(card, "Play", {0.5f, 0}, {0, 110}, {280, 76}, kGreen, t.play, 30);
  block(card, "Badge", {0, 1}, {34, -22}, {44, 28}, kGold, "AD", 18, kInk);
  // Has the same place and size as the close button. updateCountdowns runs in the same sync as the
  // rebuild and leaves just one of the two active.
  block(screen, "Countdown", {1, 1}, {-56, -56}, {72, 72}, kNavy);
  // block adds no label for an empty text, so the label is made here, under the name that
  // updateCountdowns looks up.
  OTDrawnText(OTDrawnStretched(screen->find("Countdown"), "Label"), "", 30, kGold);
  drawClose(screen, ad.id, network);
}

void drawVideo(SceneObject* root, const OTSimulatedAdView& ad, const std::weak_ptr<OTSimulatedAdNetwork>& network) {
  const Texts& t = texts();
  SceneObject* screen = OTDrawnStretched(root, ad.id);
  fill(screen, {0.02f, 0.02f, 0.04f, 1}, true);
  SceneObject* video = block(screen, "Video", {0.5f, 0.5f}, {0, 60}, {600, 338}, {0.16f, 0.22f, 0.38f, 1});
  OTDrawnText(OTDrawnChild(video, "Title", {0, 1}, {1, 1}, {0, -70}, {0, 80}), t.title, 48, kGold);
  // The "film": a door that opens as the video plays (its light grows with the progress).
  SceneObject* door = block(video, "Door", {0.5f, 0}, {0, 110}, {110, 150}, kNavy);
  // Both anchors start at the left edge, giving a width of zero. setFraction later moves the right
  // anchor, and the pivot on the left edge makes the light grow to the right.
  SceneObject* light = OTDrawnChild(door, "Light", {0, 0}, {0, 1}, {0, 0}, {0, 0});
  light->rect()->setPivot({0, 0.5f});
  fill(light, kGold);
  SceneObject* bar = block(screen, "Progress", {0.5f, 0.5f}, {0, -130}, {600, 10}, {1, 1, 1, 0.25f});
  SceneObject* done = OTDrawnChild(bar, "Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0});
  done->rect()->setPivot({0, 0.5f});
  fill(done, kGold);
  // Here the text sits on the object itself, not on a "Label" child as in the interstitial;
  // updateCountdowns relies on that difference.
  line(screen, "Countdown", {0, 1}, {170, -56}, {300, 56}, "", 28, Color::white());
  line(screen, "Watch", {0.5f, 0}, {0, 160}, {600, 40}, t.watch, 24, {1, 1, 1, 0.7f}, engine::TextAnchor::MiddleCenter);
  drawClose(screen, ad.id, network);
}

// Skips a null object and one without a Text, so callers can pass the result of a find unchecked.
void setText(SceneObject* o, const std::string& text) {
  if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->setText(text);
}

// Grows a left-anchored bar to `fraction` of its parent.
void setFraction(SceneObject* o, float fraction) {
  if (!o) return;
  // The bar's width is the span between its anchors: 0.25 on the 600 unit progress bar gives 150.
  // Clamping keeps it full after the end and empty if the clock is behind the start.
  o->rect()->setAnchorMax({std::clamp(fraction, 0.0f, 1.0f), 1});
}

}  // namespace

OTSimulatedAdsOverlay::~OTSimulatedAdsOverlay() {
  if (SceneObject* root = root_.get()) engine::World::get().destroyImmediate(root);
}

void OTSimulatedAdsOverlay::sync(const std::shared_ptr<OTSimulatedAdNetwork>& network) {
  // The null test comes first because an expired drawnFor_ also locks to null and would equal a
  // missing network. Without a network nothing counts as the same: an existing canvas is cleared,
  // and one not made yet stays unmade.
  const bool same = network && drawnFor_.lock() == network && root_ && network->revision() == drawnRevision_ &&
                    engine::Screen::version() == drawnScreen_;
  if (!same) {
    if (!network && !root_) return;
    rebuild(network);
  }
  // Runs on every sync, since time moves on without a change of revision.
  if (network) updateCountdowns(*network);
}

void OTSimulatedAdsOverlay::rebuild(const std::shared_ptr<OTSimulatedAdNetwork>& network) {
  if (!root_) root_ = OTDrawnOverlayRoot(kRootName, kSortingOrder);
  SceneObject* root = root_.get();
  // The game's own adaptation, so a rectangle fits the slot a panel keeps for it.
  const OTUIAdaptation adaptation = OTGetUIAdaptation();
  auto* scaler = root->getComponent<engine::CanvasScaler>();
  scaler->setReferenceResolution(adaptation.ReferenceResolution);
  scaler->setMatchWidthOrHeight(adaptation.MatchWidthOrHeight);
  // Computed after the two settings above, as it depends on them; place divides by it.
  const float pixelsPerUnit = scaler->computeScaleFactor(engine::Screen::width(), engine::Screen::height());
  // Goes from the last child to the first, so that destroying one does not shift those still to
  // come. With three children i is 2, 1, 0; with none the body never runs.
  for (std::size_t i = root->childCount(); i-- > 0;) engine::World::get().destroyImmediate(root->child(i));

  // Set for a null network too: the pointer is then empty, so whichever network comes next counts
  // as new.
  drawnFor_ = network;
  drawnScreen_ = engine::Screen::version();
  if (!network) return;
  // Read before showing(), so a change that arrives between the two leaves an older number here
  // and the next sync draws again.
  drawnRevision_ = network->revision();
  // Rebuilt whole: units change rarely (a load, a show, a close).
  for (const auto& ad : network->showing()) {
    switch (ad.kind) {
      case OTSimulatedAdKind::Banner: drawBanner(root, ad, pixelsPerUnit); break;
      case OTSimulatedAdKind::Rect: drawRect(root, ad, pixelsPerUnit); break;
      case OTSimulatedAdKind::Interstitial: drawInterstitial(root, ad, drawnFor_); break;
      case OTSimulatedAdKind::RewardedVideo: drawVideo(root, ad, drawnFor_); break;
      case OTSimulatedAdKind::Unknown: break;
    }
  }
}

void OTSimulatedAdsOverlay::updateCountdowns(OTSimulatedAdNetwork& network) {
  SceneObject* root = root_.get();
  if (!root) return;
  const double now = network.now();
  const Texts& t = texts();
  for (const auto& ad : network.showing()) {
    SceneObject* screen = root->find(ad.id);
    // A unit that began to show after the last rebuild has no object yet; it waits for the next
    // one.
    if (!screen) continue;
    // Rounded up, so 2.1 seconds left reads 3 and zero appears only when endsAt is reached. The
    // interstitial's close button depends on this: it must not appear early.
    const int left = static_cast<int>(std::ceil(std::max(0.0, ad.endsAt - now)));
    if (ad.kind == OTSimulatedAdKind::Interstitial) {
      // The close button takes the countdown's place when it is over.
      SceneObject* countdown = screen->find("Countdown");
      setText(countdown ? countdown->find("Label") : nullptr, std::to_string(left));
      if (countdown) countdown->setActive(left > 0);
      if (SceneObject* close = screen->find("Close")) close->setActive(left == 0);
    } else if (ad.kind == OTSimulatedAdKind::RewardedVideo) {
      const double length = ad.endsAt - ad.shownAt;
      // A video shown at 10 that ends at 25 has played (13 - 10) / 15 = 0.2 at time 13. A length
      // of zero counts as fully played and avoids the division.
      const float played = length > 0 ? static_cast<float>((now - ad.shownAt) / length) : 1.0f;
      // The network's `rewarded` flag switches the text, not the clock, so the countdown can stand
      // at 0 until the flag is set.
      setText(screen->find("Countdown"), ad.rewarded ? t.rewarded : t.rewardIn + std::to_string(left) + " s");
      setFraction(screen->find("Progress") ? screen->find("Progress")->find("Fill") : nullptr, played);
      setText(screen->find("Watch"), ad.rewarded ? t.back : t.watch);
      SceneObject* video = screen->find("Video");
      SceneObject* door = video ? video->find("Door") : nullptr;
      // The door's light gets the same fraction as the progress bar, so both are full together.
      setFraction(door ? door->find("Light") : nullptr, played);
    }
  }
}
