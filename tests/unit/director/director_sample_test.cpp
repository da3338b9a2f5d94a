// The framework sample booted the way the player boots it (the boot hook, the sample launch
// class, the real UI canvas template), then its scene from the real assets driven by scripted
// input in the real frame. The engine configuration is the test's own, so the sample does not
// depend on the launch class the game configures.
#include "director_fixture.h"
#include "engine/pointer/event_system.h"
#include "ui/ot_2d_raycaster.h"
#include "ui/ot_ui_canvas.h"
#include "ui/ot_ui_manager.h"

namespace {

using Kind = engine::InputEvent::Kind;

class FrameworkSample : public director_test::DirectorWorld {
 protected:
  void SetUp() override {
    DirectorWorld::SetUp();
    // The real resources, but with the framework's own launch class in the engine configuration
    // (the game's configuration names the game's).
    namespace fs = std::filesystem;
    fs::copy(OT_TEST_ASSETS "/Resources", root / "Resources", fs::copy_options::recursive | fs::copy_options::skip_existing);
    fs::remove(root / "Resources" / "OTEngineConfig.json");
    writeResource("OTEngineConfig", R"({"m_AssemblyName": "Framework", "m_LaunchClassName": "FrameworkSampleLaunch"})");
    engine::SceneManager::setSceneFolder(OT_TEST_ASSETS "/Scenes");
    auto settings = engine::ProjectSettings::load();
    ASSERT_TRUE(settings) << settings.error();
    engine::ProjectSettings::setCurrent(settings.value());
    engine::Input::setDeviceCapabilities(true, true);
  }

  void input(Kind kind, engine::Vec2 at = {}, engine::KeyCode key = engine::KeyCode::None) {
    engine::InputEvent e;
    e.kind = kind;
    e.position = at;
    e.key = key;
    engine::Input::queueEvent(e);
    frame();
  }
};

TEST_F(FrameworkSample, BootsThroughTheDirectorAndOpensThePanelOnATap) {
  writeResource("OTEngineConfig", R"({"m_AssemblyName": "Framework", "m_LaunchClassName": "FrameworkSampleLaunch"})");
  ASSERT_TRUE(installDirector());
  engine::FrameLoop::get().runBootHooks();
  ASSERT_NE(OTDirector::SP(), nullptr);
  ASSERT_NE(OTDirector::SP()->LaunchApp(), nullptr);
  engine::Resources::setRoot(OT_TEST_ASSETS "/Resources");
  engine::Resources::clearCache();
  frame();  // the launch class asked for the sample scene: it loads now
  ASSERT_EQ(engine::SceneManager::activeScene().name, "FrameworkSample");
  engine::Camera* camera = OTDirector::SP()->MainCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->sceneObject()->getComponent<OT2DRaycaster>(), nullptr);
  frame();  // the event system picks its module

  // The door sits at world (0, -0.5): 50 pixels below the screen centre.
  input(Kind::TouchDown, {320, 518});
  input(Kind::TouchUp, {320, 518});
  engine::SceneObject* panel = engine::World::get().findByPath("OTUICanvas/SamplePanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeInHierarchy());

  input(Kind::KeyDown, {}, engine::KeyCode::Escape);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
