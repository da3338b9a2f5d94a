// The scene format's conveniences for authors, through the loader and the frame loop: a box
// collider without a size covers its sprite, and "positionPx" places an object on the pixel a
// walkthrough's `tap X Y` hits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sample_boot.h"
#include "engine/object/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/pointer/handlers.h"
#include "engine/render/render_setup.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/script.h"
#include "engine/scene/scene_manager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes small scenes as JSON to a temporary folder, loads them through the scene manager and
// checks where objects and their box colliders end up. Positions are read from world transforms,
// while hits are found by running a tap script in step with the frame loop and reading a click
// counter attached to the target for that one tap. The null renderer is enough, since results come
// from transforms, bounds and counters, not from an image. A scene has to be loaded before a tap,
// because the target is looked up by its path.
class Clicks : public Behaviour, public PointerClickHandler {
 public:
  int count = 0;
  void onPointerClick(PointerEventData&) override { ++count; }
};

// A camera showing the 640 x 1136 design at 100 pixels per unit with the 2D raycaster, as the
// levels have it, and the stages given.
std::string sceneWith(const std::string& stages) {
  // The stages land behind a comma inside the "objects" array, so they must be one or more
  // complete objects separated by commas, with no comma at the end. The size 5.68 is half the
  // design height in units: 1136 / 2 / 100.
  return R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [
      {"type": "Transform", "position": [0, 0, -10]}, {"type": "Camera", "orthographicSize": 5.68},
      {"type": "Physics2DRaycaster"}]},
    {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "DefaultInputModule"}]},
    )" + stages + "]}";
}

// The crate sprite is 128 x 128 pixels, 1.28 units: wider than the 1 x 1 box a collider
// without a size used to be.
const char* const kCrate = R"("sprite": "Samples/Render/Crate")";

class SceneConveniencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Status assets = enginetest::useRealAssets();
    ASSERT_TRUE(assets) << assets.error();
    ASSERT_TRUE(enginetest::installScriptedPointer());
    ASSERT_TRUE(installRenderer({"null"}));
    // The process id keeps test processes that run at the same time from overwriting each other's
    // Room.json.
    dir_ = fs::temp_directory_path() / ("ot_scene_conveniences_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // Scene names now resolve in the temporary folder, while sprites such as the crate still come
    // from the real assets.
    SceneManager::setSceneFolder(dir_.string());
  }
  void TearDown() override {
    resetEngineForTests();
    fs::remove_all(dir_);
  }
  Status load(const std::string& stages) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it. A second call replaces the previous scene's file.
    std::ofstream(dir_ / "Room.json") << sceneWith(stages);
    return SceneManager::loadSceneNow("Room");
  }
  // Taps at design pixels through the scripted input and the frame loop; true when `path` was clicked.
  bool tapHits(const std::string& path, int x, int y) {
    // The path must name an object of the loaded scene; the result is used without a check.
    Clicks* clicks = World::get().findByPath(path)->addComponent<Clicks>();
    auto script = parseScript("frames 2\ntap " + std::to_string(x) + " " + std::to_string(y) + "\nframes 3\n", "t.script");
    EXPECT_TRUE(script) << script.error();
    ScriptRunner runner(std::move(script.value()));
    // One script step goes before each frame, and the limit of 60 ends the loop if the script
    // never does.
    for (int i = 0; i < 60 && runner.step(); ++i) FrameLoop::get().runFrame(1.0f / 60);
    EXPECT_EQ(runner.failure(), "");
    bool hit = clicks->count > 0;
    // Removed at once, after its count was read, so that another tap on the same object starts
    // with a new counter at zero.
    World::get().destroyImmediate(clicks);
    return hit;
  }

  fs::path dir_;
};

TEST_F(SceneConveniencesTest, APixelPositionIsWhereTheTapAtThosePixelsLands) {
  // The stage has moved and the object sits under a moved parent: the pixels still name the
  // point of the stage's own screen.
  ASSERT_TRUE(load(R"({"name": "Stage", "children": [
      {"name": "Shelf", "components": [{"type": "Transform", "position": [1, 0.5, 0]}], "children": [
        {"name": "Box", "components": [{"type": "Transform", "positionPx": [160, 300]},
                                       {"type": "BoxCollider2D", "size": [0.4, 0.4]}]}]}]},
    {"name": "Stage2", "components": [{"type": "Transform", "position": [8.55, 0, 0]}], "children": [
      {"name": "Box", "components": [{"type": "Transform", "positionPx": [320, 568]}]}]})"));
  // Pixels count from the top left with y down: (160 - 320) / 100 = -1.6 and (568 - 300) / 100 =
  // 2.68. The shelf's offset of (1, 0.5) must not be added, or the box would be at (-0.6, 3.18).
  Vec3 box = World::get().findByPath("Stage/Shelf/Box")->transform()->position();
  EXPECT_NEAR(box.x, -1.6f, 1e-5f);
  EXPECT_NEAR(box.y, 2.68f, 1e-5f);
  Vec3 second = World::get().findByPath("Stage2/Box")->transform()->position();
  EXPECT_NEAR(second.x, 8.55f, 1e-5f) << "the design's centre is the stage's origin";
  EXPECT_NEAR(second.y, 0, 1e-5f);
  EXPECT_TRUE(tapHits("Stage/Shelf/Box", 160, 300));
  // The box reaches 0.2 units, or 20 pixels, from its centre.
  EXPECT_FALSE(tapHits("Stage/Shelf/Box", 160, 330)) << "30 pixels off misses a 40-pixel box";
}

TEST_F(SceneConveniencesTest, ABoxWithoutASizeCoversItsSprite) {
  ASSERT_TRUE(load(std::string(R"({"name": "Stage", "children": [
      {"name": "Crate", "components": [{"type": "Transform", "positionPx": [200, 400]},
        {"type": "SpriteRenderer", )") + kCrate + R"(}, {"type": "BoxCollider2D"}]},
      {"name": "Sized", "components": [{"type": "Transform", "positionPx": [460, 900]},
        {"type": "SpriteRenderer", )" + kCrate + R"(}, {"type": "BoxCollider2D", "size": [0.5, 0.5]}]},
      {"name": "Bare", "components": [{"type": "Transform", "positionPx": [460, 300]}, {"type": "BoxCollider2D"}]}]})"));
  // Half extents in pixels decide the cases: 64 for the crate sprite, 25 for the given size of 0.5
  // and 50 for the 1 x 1 box. The offset of 40 on the sized object is still on its sprite, so a
  // hit there would mean that the size was ignored.
  struct Case {
    const char* object;
    int x, y;
    bool hit;
    const char* why;
  } cases[] = {
      {"Stage/Crate", 200 + 60, 400, true, "inside the sprite, outside a 1 x 1 box"},
      {"Stage/Crate", 200, 400 - 60, true, "inside the sprite, outside a 1 x 1 box"},
      {"Stage/Crate", 200 + 70, 400, false, "beyond the sprite's edge at 64 pixels"},
      {"Stage/Sized", 460 + 40, 900, false, "a given size wins over the sprite"},
      {"Stage/Sized", 460 + 20, 900, true, "inside the given size"},
      {"Stage/Bare", 460 + 45, 300, true, "nothing drawn: the 1 x 1 box stays"},
      {"Stage/Bare", 460 + 55, 300, false, "nothing drawn: the 1 x 1 box stays"},
  };
  for (auto& c : cases) EXPECT_EQ(tapHits(c.object, c.x, c.y), c.hit) << c.object << " at " << c.x << " " << c.y << ": " << c.why;
}

TEST_F(SceneConveniencesTest, ABoxWithoutASizeFollowsItsSpritesPivotScaleAndChanges) {
  ASSERT_TRUE(load(R"({"name": "Stage"})"));
  SceneObject* o = World::get().createObject("Sign");
  o->transform()->setPosition({1, 2, 0});
  // Unequal factors expose a box that ignores the scale or swaps its axes.
  o->transform()->setLocalScale({2, 0.5f, 1});
  auto* renderer = o->addComponent<SpriteRenderer>();
  auto* box = o->addComponent<BoxCollider2D>();
  auto crate = Resources::load<Sprite>("Samples/Render/Crate");
  ASSERT_TRUE(crate);
  for (Vec2 pivot : {Vec2{0.5f, 0.5f}, Vec2{0, 0}, Vec2{1, 0.25f}}) {
    // The sprite is set after the collider was added and no frame runs before the bounds are read,
    // so the box has to follow the current sprite, not one remembered from an earlier moment. The
    // off-centre pivots also shift the drawn area away from the object's position.
    renderer->setSprite(Sprite::create(crate->texture(), crate->rect(), pivot));
    Rect drawn = renderer->bounds(), covered = box->bounds();
    EXPECT_NEAR(covered.x, drawn.x, 1e-4f) << "pivot " << pivot.x << " " << pivot.y;
    EXPECT_NEAR(covered.y, drawn.y, 1e-4f) << "pivot " << pivot.x << " " << pivot.y;
    EXPECT_NEAR(covered.width, drawn.width, 1e-4f);
    EXPECT_NEAR(covered.height, drawn.height, 1e-4f);
  }
}

// In the last case both positions mean the same point, as pixel (320, 568) is the design's centre,
// and the loader must still refuse the pair.
TEST_F(SceneConveniencesTest, BadPixelPositionsNameTheFileAndPlace) {
  struct Case {
    const char* transform;
    const char* message;
  } cases[] = {
      {R"("positionPx": [320])", "components/0/positionPx: expected [X, Y] in design pixels"},
      {R"("positionPx": "320 568")", "components/0/positionPx: expected [X, Y] in design pixels"},
      {R"("position": [0, 0, 0], "positionPx": [320, 568])", "give \"position\" or \"positionPx\", not both"},
  };
  for (auto& c : cases) {
    Status st = load(std::string(R"({"name": "Stage", "components": [{"type": "Transform", )") + c.transform + "}]}");
    // Stops the test if the load succeeds, as the checks below need an error text.
    ASSERT_FALSE(st) << c.transform;
    EXPECT_NE(st.error().find("Room.json"), std::string::npos) << st.error();
    EXPECT_NE(st.error().find(c.message), std::string::npos) << st.error();
  }
}

}  // namespace
