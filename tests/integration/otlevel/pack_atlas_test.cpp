// otlevel pack-atlas on a small atlas folder: the sheet and list it writes load through the
// game's own atlas loader, each sprite has its icon's size and picture, and a second packing
// keeps what authors rely on (names, order, pivots, pictures without an icon file).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/json.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/testing/engine_reset.h"

namespace fs = std::filesystem;

namespace {

// Returns the whole file as one string. A file that cannot be opened gives an empty string and no
// error.
std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A one-colour icon of that size.
void writeIcon(const fs::path& file, int w, int h, const char* colour, const std::string& extra = "") {
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before a
  // test starts the packer on it. `extra` lands inside the svg tag right after the height's
  // closing quote, so it has to begin with a space.
  std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\"" << extra
                      << ">\n<rect width=\"" << w << "\" height=\"" << h << "\" fill=\"" << colour << "\"/>\n</svg>\n";
}

class PackAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetEngineForTests();
    // The process id keeps test processes running side by side apart; ids get reused, so a
    // leftover folder is cleared before use.
    assets_ = fs::temp_directory_path() / ("ot_pack_atlas_" + std::to_string(::getpid()));
    fs::remove_all(assets_);
    // The folder's name is the atlas name pack() hands to the tool, and the resource root set
    // below lets SpriteAtlas/Test#Lamp resolve into this tree.
    icons_ = assets_ / "Resources" / "SpriteAtlas" / "Test";
    fs::create_directories(icons_);
    fs::create_directories(assets_ / "Scenes");
    engine::Resources::setRoot((assets_ / "Resources").string());
  }
  void TearDown() override {
    engine::resetEngineForTests();
    fs::remove_all(assets_);
  }
  // Runs otlevel pack-atlas; its exit status, its output in `out`.
  int pack(std::string& out) {
    fs::path log = assets_ / "pack.log";
    std::string command = std::string(OTLEVEL) + " pack-atlas --assets '" + assets_.string() + "' Test > '" + log.string() + "' 2>&1";
    int status = std::system(command.c_str());
    out = slurp(log);
    // std::system returns a wait status, not the exit code: on Linux an exit of 1 arrives as 256,
    // and the macro turns it back into 1.
    return WEXITSTATUS(status);
  }
  engine::Json list() { return engine::loadJsonFile((assets_ / "Resources/SpriteAtlas/Test.json").string()).value(); }
  std::vector<std::string> spriteNamesInOrder() {
    std::vector<std::string> names;
    // The local keeps the document alive during the loop; iterating over list()["sprites"]
    // directly would leave the loop on a destroyed temporary.
    engine::Json l = list();
    for (auto& s : l["sprites"]) names.push_back(s["name"].get<std::string>());
    return names;
  }
  // The colour (0xRRGGBB) of the sheet at the centre of a sprite.
  std::uint32_t centreColour(const engine::Sprite& s) {
    // The caller owns the copied surface and frees it below. One pixel is enough because each icon
    // is a single colour, and the centre stays clear of neighbouring sprites: a 40 x 30 icon is
    // sampled 20 right of and 15 below its corner.
    SDL_Surface* pixels = s.texture()->copyPixels();
    EXPECT_NE(pixels, nullptr);
    if (!pixels) return 0;
    int x = static_cast<int>(s.rect().x + s.rect().width / 2), y = static_cast<int>(s.rect().y + s.rect().height / 2);
    // The pitch counts bytes, so dividing by 4 turns the row offset into 32-bit pixels; the mask
    // below drops the alpha byte.
    std::uint32_t p = static_cast<const std::uint32_t*>(pixels->pixels)[y * pixels->pitch / 4 + x];
    SDL_FreeSurface(pixels);
    return p & 0xFFFFFF;
  }

  fs::path assets_, icons_;
};

TEST_F(PackAtlasTest, PackedSpritesLoadWithTheirIconsSizesAndPictures) {
  struct Icon {
    const char* name;
    int w, h;
    const char* colour;
    std::uint32_t rgb;
  } icons[] = {{"Lamp", 40, 30, "#FF0000", 0xFF0000}, {"Banner", 300, 24, "#00FF00", 0x00FF00},
               {"Crate", 250, 90, "#0000FF", 0x0000FF}, {"Wide", 520, 16, "#FFFF00", 0xFFFF00}};
  for (auto& i : icons) writeIcon(icons_ / (std::string(i.name) + ".svg"), i.w, i.h, i.colour);
  std::string out;
  ASSERT_EQ(pack(out), 0) << out;
  EXPECT_NE(out.find("Test: 4 sprites (4 new)"), std::string::npos) << out;

  for (auto& i : icons) {
    auto sprite = engine::Resources::load<engine::Sprite>(std::string("SpriteAtlas/Test#") + i.name);
    ASSERT_TRUE(sprite) << i.name;
    EXPECT_EQ(sprite->rect().width, i.w) << i.name;
    EXPECT_EQ(sprite->rect().height, i.h) << i.name;
    EXPECT_LE(sprite->rect().x + sprite->rect().width, sprite->texture()->width()) << i.name << " lies inside the sheet";
    EXPECT_LE(sprite->rect().y + sprite->rect().height, sprite->texture()->height()) << i.name;
    EXPECT_EQ(centreColour(*sprite), i.rgb) << i.name << " shows its own picture";
  }
  // The icons were written as Lamp, Banner, Crate, Wide, so this order shows that a first packing
  // sorts them by name.
  EXPECT_EQ(spriteNamesInOrder(), (std::vector<std::string>{"Banner", "Crate", "Lamp", "Wide"}));
}

TEST_F(PackAtlasTest, RepackingKeepsNamesOrderPivotsAndPicturesWithoutIcons) {
  writeIcon(icons_ / "Lamp.svg", 40, 30, "#FF0000");
  writeIcon(icons_ / "Crate.svg", 64, 64, "#0000FF");
  std::string out;
  ASSERT_EQ(pack(out), 0) << out;
  std::string firstSheet = slurp(assets_ / "Resources/SpriteAtlas/TestSheet.svg");
  ASSERT_EQ(pack(out), 0) << out;
  EXPECT_EQ(slurp(assets_ / "Resources/SpriteAtlas/TestSheet.svg"), firstSheet) << "the same icons give the same sheet";

  // An author sets a pivot by hand, drops the crate's icon file and adds an icon that sorts first.
  engine::Json l = list();
  // The first packing listed Crate at 0 and Lamp at 1, so the pivot goes to Lamp.
  l["sprites"][1]["pivot"] = {0.5, 0};
  std::ofstream(assets_ / "Resources/SpriteAtlas/Test.json") << l.dump(2);
  fs::remove(icons_ / "Crate.svg");
  writeIcon(icons_ / "Apple.svg", 20, 20, "#00FF00");
  ASSERT_EQ(pack(out), 0) << out;
  EXPECT_EQ(spriteNamesInOrder(), (std::vector<std::string>{"Crate", "Lamp", "Apple"}))
      << "listed sprites keep their place; new ones follow";
  // Index 1 must still be Lamp, so this fails if the pivot is lost or if Apple is sorted in ahead
  // of it.
  EXPECT_EQ(list()["sprites"][1]["pivot"], engine::Json({0.5, 0}));
  auto crate = engine::Resources::load<engine::Sprite>("SpriteAtlas/Test#Crate");
  ASSERT_TRUE(crate);
  EXPECT_EQ(crate->rect().width, 64);
  EXPECT_EQ(centreColour(*crate), 0x0000FFu) << "a sprite without an icon keeps its picture from the sheet";
}

TEST_F(PackAtlasTest, BadIconsAndFoldersAreNamed) {
  struct Case {
    const char* extra;
    const char* message;
  } cases[] = {
      {" viewBox=\"0 0 10 10\"", "Bad.svg: viewBox \"0 0 10 10\" differs from its size; use viewBox=\"0 0 40 30\""},
      {"", nullptr},
  };
  // The refused case has to come first: the check that no Test.json exists would fail once the
  // accepted case had written one.
  for (auto& c : cases) {
    writeIcon(icons_ / "Bad.svg", 40, 30, "#FF0000", c.extra);
    std::string out;
    if (!c.message) {
      EXPECT_EQ(pack(out), 0) << out;
      continue;
    }
    EXPECT_EQ(pack(out), 1) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(assets_ / "Resources/SpriteAtlas/Test.json")) << "nothing is written on an error";
  }
  std::ofstream(icons_ / "Bad.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>";
  std::string out;
  EXPECT_EQ(pack(out), 1);
  EXPECT_NE(out.find("Bad.svg: the <svg> needs width=\"PIXELS\""), std::string::npos) << out;
  fs::remove_all(icons_);
  EXPECT_EQ(pack(out), 1);
  EXPECT_NE(out.find("no such folder; put the atlas's icons there"), std::string::npos) << out;
}

}  // namespace
