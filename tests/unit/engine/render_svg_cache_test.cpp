// SVG textures rasterised once: loads through the texture loader with a cache folder, the second
// load from the cache, and the cache never showing a stale or damaged picture.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "engine/platform/log.h"
#include "engine/render/svg_cache.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/testing/engine_reset.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The rectangle covers the picture's full 40 by 30, so each pixel has the one opaque colour and a
// test may sample wherever it likes.
std::string svgOf(const char* fill) {
  return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                     "<rect x=\"0\" y=\"0\" width=\"40\" height=\"30\" fill=\"") +
         fill + "\"/></svg>";
}

// Read as binary because a test compares entries byte for byte. A file that cannot be opened gives
// an empty string.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and a load on
// the next line sees the full file.
void writeFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes; }

// A resource root holding Pic.svg and a cache folder beside it, both removed afterwards.
class SvgCacheTest : public ::testing::Test {
 protected:
  // The tests compare the cache counts with plain totals, so the counts have to start at zero
  // here. The process id keeps test processes that run side by side out of each other's folders.
  void SetUp() override {
    resetEngineForTests();
    dir_ = fs::temp_directory_path() / ("ot_svg_cache_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Resources");
    Resources::setRoot((dir_ / "Resources").string());
    // The cache folder is named but not made, so the first load that stores an entry has to create
    // it.
    setSvgCacheFolder((dir_ / "cache").string());
    writeSvg("#FF0000");
  }
  void TearDown() override {
    resetEngineForTests();
    fs::remove_all(dir_);
  }
  void writeSvg(const char* fill) { writeFile(dir_ / "Resources" / "Pic.svg", svgOf(fill)); }
  // A load as at a new start: nothing in the resource cache.
  std::shared_ptr<Texture> load() {
    // This empties the cache in memory and leaves the cache folder alone, so a repeated load has
    // to go to the files there.
    Resources::clearCache();
    return Resources::load<Texture>("Pic");
  }
  std::vector<fs::path> entries() const {
    std::vector<fs::path> out;
    // With an error code, a folder that does not exist yet gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir_ / "cache", ec)) out.push_back(e.path());
    return out;
  }
  // The colour of one pixel, read from the pixels the texture holds (no device took them).
  static Color pixelOf(const Texture& t, int x, int y) {
    const SDL_Surface* s = t.pixels();
    if (!s) return {};
    Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // Samples two opposite corners and the middle. The tolerance of 0.01 allows a channel to be off
  // by 2 of 255 steps. Alpha is held to 1 whatever `c` says.
  static void expectColour(const std::shared_ptr<Texture>& t, Color c, const std::string& what) {
    ASSERT_TRUE(t) << what;
    EXPECT_EQ(t->width(), 40) << what;
    EXPECT_EQ(t->height(), 30) << what;
    for (auto [x, y] : {std::pair{0, 0}, {39, 29}, {20, 15}}) {
      Color p = pixelOf(*t, x, y);
      EXPECT_NEAR(p.r, c.r, 0.01f) << what << " at " << x << "," << y;
      EXPECT_NEAR(p.g, c.g, 0.01f) << what << " at " << x << "," << y;
      EXPECT_NEAR(p.b, c.b, 0.01f) << what << " at " << x << "," << y;
      EXPECT_NEAR(p.a, 1.0f, 0.01f) << what << " at " << x << "," << y;
    }
  }
  fs::path dir_;
};

TEST_F(SvgCacheTest, SecondLoadReadsTheCacheWithTheSamePixels) {
  auto first = load();
  ASSERT_EQ(entries().size(), 1u);
  auto second = load();
  EXPECT_EQ(svgCacheCounts().rasterised, 1);
  EXPECT_EQ(svgCacheCounts().fromCache, 1);
  ASSERT_TRUE(first && second);
  // Both textures are still held, so different addresses prove two separate objects and not memory
  // used again.
  ASSERT_NE(first.get(), second.get()) << "the second load must not come from the resource cache";
  // Compares each of the 1200 pixels exactly, with no tolerance: the cache has to return what the
  // rasteriser made.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(pixelOf(*first, x, y), pixelOf(*second, x, y)) << x << "," << y;
  expectColour(second, {1, 0, 0, 1}, "cached");
}

TEST_F(SvgCacheTest, ChangedSvgIsRasterisedAgain) {
  writeFile(dir_ / "Resources" / "Other.svg", svgOf("#00FF00"));
  ASSERT_TRUE(Resources::load<Texture>("Other"));
  expectColour(load(), {1, 0, 0, 1}, "red");
  writeSvg("#0000FF");
  expectColour(load(), {0, 0, 1, 1}, "blue after the edit");
  // Other, the red Pic and the blue Pic make 3. The load after this line is the first that finds
  // its entry, so fromCache ends at 1.
  EXPECT_EQ(svgCacheCounts().rasterised, 3);
  EXPECT_EQ(entries().size(), 2u) << "the new version's entry replaces the old one, the other file's stays";
  expectColour(load(), {0, 0, 1, 1}, "blue from the cache");
  EXPECT_EQ(svgCacheCounts().fromCache, 1);
}

TEST_F(SvgCacheTest, DamagedEntryIsIgnoredAndWrittenAgain) {
  // Each function gets its own copy of the sound bytes. The last three kinds of damage keep the
  // file's length, so a length check would not notice them. The entry must have at least 40 bytes
  // for the header case to cut it.
  struct Case {
    const char* what;
    std::function<std::string(std::string)> damage;
  } cases[] = {
      {"empty file", [](std::string) { return std::string(); }},
      {"cut short", [](std::string e) { return e.substr(0, e.size() / 2); }},
      {"one byte longer", [](std::string e) { return e + "x"; }},
      {"header overwritten", [](std::string e) { return std::string(40, '\xff') + e.substr(40); }},
      {"a pixel changed", [](std::string e) { e[e.size() - 7] ^= 0x5a; return e; }},
      {"huge size in the header", [](std::string e) { e.replace(12, 8, 8, '\x7f'); return e; }},
  };
  load();
  ASSERT_EQ(entries().size(), 1u);
  const fs::path entry = entries()[0];
  // Each case starts from this copy and not from the previous damage. The same bytes are expected
  // back after the load, so an entry must depend on the picture alone and hold nothing that varies
  // from one write to the next.
  const std::string good = readFile(entry);
  for (const auto& c : cases) {
    writeFile(entry, c.damage(good));
    LogCapture log;
    // The counts add up over the whole loop, so each case is measured against the values just
    // before its load.
    SvgCacheCounts before = svgCacheCounts();
    expectColour(load(), {1, 0, 0, 1}, c.what);
    EXPECT_EQ(svgCacheCounts().rasterised, before.rasterised + 1) << c.what;
    EXPECT_TRUE(log.contains("rasterising again")) << c.what;
    EXPECT_EQ(readFile(entry), good) << c.what << ": the entry is written again";
  }
}

TEST_F(SvgCacheTest, UnwritableFolderStillShowsThePicture) {
  // A folder below a plain file can be made by nobody, whatever the user's rights.
  writeFile(dir_ / "plain", "");
  // Replaces the folder chosen in SetUp before anything is loaded.
  setSvgCacheFolder((dir_ / "plain" / "cache").string());
  LogCapture log;
  expectColour(load(), {1, 0, 0, 1}, "first");
  expectColour(load(), {1, 0, 0, 1}, "second");
  EXPECT_EQ(svgCacheCounts().rasterised, 2);
  std::size_t warnings = 0;
  // The comparison adds 1 for a line that mentions the cache and 0 for the others.
  for (const auto& line : log.lines()) warnings += line.find("SVG cache") != std::string::npos;
  EXPECT_EQ(warnings, 1u) << "one warning for the run, not one per picture";
}

TEST_F(SvgCacheTest, BrokenSvgIsALoadErrorNamingTheFile) {
  // Overwrites the sound picture from SetUp before the first load, so no entry from an earlier
  // load can stand in for it.
  writeFile(dir_ / "Resources" / "Pic.svg", "<svg this is not");
  LogCapture log;
  EXPECT_FALSE(load());
  EXPECT_TRUE(log.contains("Pic.svg")) << "the error names the file";
  // A picture that fails to rasterise must not leave an entry behind.
  EXPECT_TRUE(entries().empty());
}

}  // namespace
