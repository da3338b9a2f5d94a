// Answer pages cut from screenshots: the cut keeps the tapped point on the page (at its centre
// when it can, moved inside near the screenshot's edges) and rings exactly that point.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "answer_picture.h"

namespace fs = std::filesystem;

namespace {

constexpr Uint32 kRing = 0xE8483B, kMarker = 0x00FF00;

class AnswerPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ot_answer_picture_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // A dark screenshot with one green marker pixel.
  std::string screenshot(int w, int h, int markerX, int markerY) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF202020);
    static_cast<Uint32*>(s->pixels)[markerY * s->pitch / 4 + markerX] = 0xFF000000 | kMarker;
    std::string file = (dir_ / "shot.png").string();
    EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    return file;
  }
  struct Page {
    int w = 0, h = 0;
    std::vector<Uint32> rgb;
    Uint32 at(int x, int y) const { return rgb[static_cast<std::size_t>(y * w + x)]; }
  };
  Page read(const std::string& file) {
    Page p;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    p.w = s->w;
    p.h = s->h;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) p.rgb.push_back(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF);
    SDL_FreeSurface(s);
    SDL_FreeSurface(loaded);
    return p;
  }
  fs::path dir_;
};

TEST_F(AnswerPictureTest, TheCutKeepsTheTappedPointRingedAndInsideTheScreenshot) {
  struct Case {
    int x, y;              // the tap, screenshot pixels
    int pageX, pageY;      // where it must stand on the page
  } cases[] = {
      {320, 568, 240, 160},   // in the middle: at the page's centre
      {30, 1100, 30, 284},    // bottom-left corner: the cut stops at the edges
      {630, 40, 470, 40},     // top-right corner
  };
  for (auto& c : cases) {
    // The marker sits 20 pixels left of the tap, inside the ring and off its line.
    std::string shot = screenshot(640, 1136, c.x - 20, c.y);
    std::string out = (dir_ / "page.png").string();
    engine::Status st = writeAnswerPicture(shot, c.x, c.y, out);
    ASSERT_TRUE(st) << st.error();
    Page p = read(out);
    ASSERT_EQ(p.w, kAnswerWidth);
    ASSERT_EQ(p.h, kAnswerHeight);
    EXPECT_EQ(p.at(c.pageX - 20, c.pageY), kMarker) << "the page shows the screenshot around " << c.x << " " << c.y;
    // On the ring's line, 42 pixels from the point, wherever it lies inside the page.
    for (auto [dx, dy] : {std::pair{42, 0}, std::pair{-42, 0}, std::pair{0, 42}, std::pair{0, -42}}) {
      int x = c.pageX + dx, y = c.pageY + dy;
      if (x < 0 || y < 0 || x >= p.w || y >= p.h) continue;
      EXPECT_EQ(p.at(x, y), kRing) << "ring around " << c.x << " " << c.y << " at page " << x << " " << y;
    }
    EXPECT_EQ(p.at(c.pageX, c.pageY), 0x202020u) << "the point itself stays visible inside the ring";
  }
}

TEST_F(AnswerPictureTest, BadScreenshotsAndPointsAreNamed) {
  std::string out = (dir_ / "page.png").string();
  struct Case {
    int w, h, x, y;
    const char* message;
  } cases[] = {
      {640, 1136, 700, 100, "the point 700 100 lies outside the 640 x 1136 screenshot"},
      {200, 200, 100, 100, "200 x 200 is smaller than an answer picture (480 x 320)"},
  };
  for (auto& c : cases) {
    engine::Status st = writeAnswerPicture(screenshot(c.w, c.h, 0, 0), c.x, c.y, out);
    ASSERT_FALSE(st);
    EXPECT_NE(st.error().find(c.message), std::string::npos) << st.error();
    EXPECT_FALSE(fs::exists(out)) << "nothing is written on an error";
  }
  engine::Status st = writeAnswerPicture((dir_ / "missing.png").string(), 1, 1, out);
  ASSERT_FALSE(st);
  EXPECT_NE(st.error().find("missing.png: cannot read the screenshot"), std::string::npos) << st.error();
}

}  // namespace
