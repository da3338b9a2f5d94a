// The authors' keys through the real player: F1 and F5 enter as key events of the input layer's
// queue (where the scripted backend's events go), the frame loop runs them, and the test looks
// at what the overlay drew and what the running scene holds. Hot reload runs on a copy of the
// assets that the test edits and breaks between frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "data/level_cfg.h"
#include "debug_overlay.h"
#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scene_manager.h"
#include "framework_reset.h"
#include "player.h"
#include "registration.h"

namespace {

namespace fs = std::filesystem;
using Steps = std::map<long, std::function<void()>>;

void press(engine::KeyCode key) {
  using K = engine::InputEvent::Kind;
  engine::Input::queueEvent({K::KeyDown, 0, {}, {}, key});
  engine::Input::queueEvent({K::KeyUp, 0, {}, {}, key});
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

bool anyLine(const std::vector<std::string>& lines, const std::function<bool(const std::string&)>& match) {
  return std::any_of(lines.begin(), lines.end(), match);
}
bool hasLineWith(const std::vector<std::string>& lines, const std::string& text) {
  return anyLine(lines, [&](const std::string& l) { return l.find(text) != std::string::npos; });
}
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

int sceneHandle() { return engine::SceneManager::activeScene().handle; }
bool sceneHas(const std::string& atPath) { return engine::findScriptObject(atPath) != nullptr; }

class AuthorKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    otgame::registerPlayerLibraries();
    resetFrameworkForTests();
    dir = fs::temp_directory_path() / ("ot_author_keys_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override {
    resetFrameworkForTests();
    fs::remove_all(dir);
  }

  // Runs level 1 headless for `frames` frames; each step runs at the start of its frame, before
  // the input layer reads the events it queues.
  int playLevel1(const Steps& steps, long frames, const std::string& assets = "") {
    long frame = 0;
    int hook = engine::FrameLoop::get().addHook(engine::FramePhase::Input, "author keys test", [&] {
      if (auto step = steps.find(frame); step != steps.end()) step->second();
      ++frame;
    });
    std::vector<std::string> args{"--level", "s1", "--headless", "--frames", std::to_string(frames),
                                  "--data-dir", (dir / "data").string()};
    if (!assets.empty()) args.insert(args.end(), {"--resources", assets});
    int status = otgame::runPlayer(args);
    engine::FrameLoop::get().removeHook(hook);
    return status;
  }

  fs::path dir;
};

TEST_F(AuthorKeys, F1ShowsTimingSceneObjectUnderThePointerAndMachineStatesAndHidesThemAgain) {
  std::vector<std::string> shown, afterSecondPress;
  std::string okButton;
  Steps steps{
      {3,
       [&] {
         press(engine::KeyCode::F1);
         // A first run opens the guide over the level: its OK button is what the pointer is over.
         engine::SceneObject* ok = engine::findScriptObject("@OTUICanvas/GuidePanel/Box/OkBtn");
         ASSERT_NE(ok, nullptr);
         okButton = ok->path();
         auto point = engine::screenPointOf(*ok);
         ASSERT_TRUE(point);
         engine::Input::queueEvent({engine::InputEvent::Kind::MouseMove, 0, *point, {}, engine::KeyCode::None});
       }},
      {6, [&] { shown = otgame::DebugOverlay::panelLines(); }},
      {7, [&] { press(engine::KeyCode::F1); }},
      {9, [&] { afterSecondPress = otgame::DebugOverlay::panelLines(); }},
  };
  ASSERT_EQ(playLevel1(steps, 10), 0);

  EXPECT_TRUE(anyLine(shown, [](const std::string& l) {
    return l.find(" ms ") != std::string::npos && l.ends_with(" fps");
  })) << joined(shown);
  EXPECT_TRUE(hasLineWith(shown, "scene: Level1")) << joined(shown);
  EXPECT_TRUE(anyLine(shown, [&](const std::string& l) { return l.starts_with("pointer: " + okButton); }))
      << okButton << "\n" << joined(shown);
  // Every running machine with its state; the key handle's, on an object not shown yet, is
  // counted as inactive.
  EXPECT_TRUE(hasLineWith(shown, "Stage1/Drawer [Drawer]: Closed")) << joined(shown);
  EXPECT_TRUE(hasLineWith(shown, "Stage2/Door [Door]: Locked")) << joined(shown);
  EXPECT_FALSE(hasLineWith(shown, "KeyHandle [")) << joined(shown);
  EXPECT_TRUE(hasLineWith(shown, "state machines: 4 running, 1 inactive")) << joined(shown);
  EXPECT_TRUE(afterSecondPress.empty()) << joined(afterSecondPress);
}

// F5 on an edited, then broken, then mended copy of the assets: each change that loads shows at
// once (scene, sprite), a broken scene or table is reported on screen while the running scene and
// the old table stay and the keys keep working, and the mended file loads again.
TEST_F(AuthorKeys, F5ReloadsEditedFilesAndKeepsTheGameRunningOnABrokenOne) {
  const fs::path assets = dir / "assets";
  fs::copy(fs::path(OT_TEST_DATA) / ".." / ".." / "assets", assets, fs::copy_options::recursive);
  const fs::path sceneFile = assets / "Scenes" / "Level1.json";
  const fs::path levels = assets / "Resources" / "Configs" / "LevelCfg.json";
  const fs::path background = assets / "Resources" / "Levels" / "Level1" / "Stage1Bg.svg";
  const std::string original = readFile(sceneFile);
  const std::string edited = replaced(original, "{\"name\": \"Plant\"", "{\"name\": \"Fern\"");

  auto backgroundWidth = [] {
    auto* o = engine::findScriptObject("@Stage1/Background");
    auto* r = o ? o->getComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->rect().width : -1.0f;
  };
  auto message = [] { return joined(otgame::DebugOverlay::messageLines()); };
  int handle = 0;
  std::size_t levelCount = 0;
  float widthBefore = 0;
  Steps steps{
      {3,
       [&] {
         handle = sceneHandle();
         widthBefore = backgroundWidth();
         writeFile(sceneFile, edited);
         writeFile(background,
                   replaced(readFile(background), "width=\"720\" height=\"1280\"", "width=\"360\" height=\"640\""));
         press(engine::KeyCode::F5);
       }},
      {5,
       [&] {
         EXPECT_NE(sceneHandle(), handle) << "the scene started over";
         EXPECT_TRUE(sceneHas("@Stage2/Fern"));
         EXPECT_FALSE(sceneHas("@Stage2/Plant"));
         EXPECT_EQ(widthBefore, 720);
         EXPECT_EQ(backgroundWidth(), 360) << "the edited picture is read again";
         EXPECT_TRUE(hasLineWith(otgame::DebugOverlay::messageLines(), "Reloaded Level1")) << message();
         handle = sceneHandle();
         writeFile(sceneFile, edited.substr(0, edited.size() / 2));
         press(engine::KeyCode::F5);
       }},
      {7,
       [&] {
         EXPECT_EQ(sceneHandle(), handle) << "the old scene keeps running";
         EXPECT_TRUE(sceneHas("@Stage2/Fern"));
         EXPECT_TRUE(hasLineWith(otgame::DebugOverlay::messageLines(), "Reload failed")) << message();
         EXPECT_TRUE(hasLineWith(otgame::DebugOverlay::messageLines(), "Level1.json:")) << message();
         // Input still reaches the game.
         press(engine::KeyCode::F1);
       }},
      {9,
       [&] {
         EXPECT_TRUE(hasLineWith(otgame::DebugOverlay::panelLines(), "scene: Level1"));
         writeFile(sceneFile, replaced(edited, "\"type\": \"SpriteRenderer\"", "\"type\": \"SpriteRendererX\""));
         press(engine::KeyCode::F5);
       }},
      {11,
       [&] {
         EXPECT_EQ(sceneHandle(), handle);
         EXPECT_TRUE(hasLineWith(otgame::DebugOverlay::messageLines(), "SpriteRendererX")) << message();
         EXPECT_TRUE(hasLineWith(otgame::DebugOverlay::messageLines(), "Level1.json")) << message();
         writeFile(sceneFile, original);
         press(engine::KeyCode::F5);
       }},
      {13,
       [&] {
         EXPECT_NE(sceneHandle(), handle) << "the mended file loads";
         EXPECT_TRUE(sceneHas("@Stage2/Plant"));
         handle = sceneHandle();
         levelCount = LevelVoCfgMgr::SP().ItemTable().size();
         writeFile(levels, "[{\"ID\": \"s1\", ");
         press(engine::KeyCode::F5);
       }},
      {15,
       [&] {
         EXPECT_EQ(sceneHandle(), handle);
         EXPECT_GT(levelCount, 1u);
         EXPECT_EQ(LevelVoCfgMgr::SP().ItemTable().size(), levelCount) << "the old table stays whole";
         EXPECT_TRUE(LevelVoCfgMgr::SP().Has("s2"));
         EXPECT_TRUE(hasLineWith(otgame::DebugOverlay::messageLines(), "Configs/LevelCfg")) << message();
         EXPECT_TRUE(hasLineWith(otgame::DebugOverlay::messageLines(), "keeps its records")) << message();
       }},
  };
  ASSERT_EQ(playLevel1(steps, 17, assets.string()), 0);
}

}  // namespace
