// The director's boot: screen adaptation, the configuration record, the launch class and its
// errors, the persistent objects it makes, and the main camera of every new scene.
#include <cmath>

#include "audio/ot_audio_manager.h"
#include "director_fixture.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_setup.h"
#include "engine/canvas/rect_layout.h"
#include "engine/pointer/event_system.h"
#include "engine/platform/log.h"
#include "ui/ot_2d_raycaster.h"
#include "ui/ot_input_module.h"
#include "ui/ot_ui_canvas.h"

namespace {

using namespace director_test;

// ---- Screen adaptation -------------------------------------------------------------------------

struct AdaptationCase {
  float w, h;
  ScreenAdaptationEnum mode;
  float match, uiScale, cameraSize;
};

class ScreenAdaptation : public ::testing::TestWithParam<AdaptationCase> {};

// UIScale is the number of design units per pixel on the matched side, and CameraSize is half the
// visible height at 100 design units to one world unit. For 1536 by 2048 matched by width: 640 /
// 1536 = 0.41667, and 0.41667 * 2048 / 200 = 4.26667. Matched by height, the size is 1136 / 200 =
// 5.68 on any screen.
TEST_P(ScreenAdaptation, MatchesTheDesignResolution) {
  const AdaptationCase& c = GetParam();
  OTScreenAdaptation a = OTCalculateScreenAdaptation(c.w, c.h, {640, 1136}, c.mode);
  // Compared exactly because the match is either 0 for width or 1 for height; the other two values
  // are rounded to five decimals in the table and need a tolerance.
  EXPECT_EQ(a.MatchWidthOrHeight, c.match);
  EXPECT_NEAR(a.UIScale, c.uiScale, 1e-5);
  EXPECT_NEAR(a.CameraSize, c.cameraSize, 1e-5);
}

constexpr auto FixH = ScreenAdaptationEnum::FixHeight;
constexpr auto FixW = ScreenAdaptationEnum::FixWidth;

// The mode is a preference, not a promise. At 1080 by 2340 FixH still matches the width, since
// matching the height would cut off the sides of the design, and at 1920 by 1080 FixW still
// matches the height. The two modes differ at 1536 by 2048 and at the design size itself.
INSTANTIATE_TEST_SUITE_P(Table, ScreenAdaptation,
                         ::testing::Values(AdaptationCase{1080, 1920, FixH, 0, 0.59259f, 5.68889f},
                                           AdaptationCase{1080, 1920, FixW, 0, 0.59259f, 5.68889f},
                                           AdaptationCase{1536, 2048, FixH, 1, 0.55469f, 5.68f},
                                           AdaptationCase{1536, 2048, FixW, 0, 0.41667f, 4.26667f},
                                           AdaptationCase{640, 1136, FixH, 1, 1.0f, 5.68f},  // equality counts
                                           AdaptationCase{640, 1136, FixW, 0, 1.0f, 5.68f},
                                           AdaptationCase{1080, 2340, FixH, 0, 0.59259f, 6.93333f},
                                           AdaptationCase{1080, 2340, FixW, 0, 0.59259f, 6.93333f},
                                           AdaptationCase{1920, 1080, FixH, 1, 1.05185f, 5.68f},
                                           AdaptationCase{1920, 1080, FixW, 1, 1.05185f, 5.68f}));

// ---- Boot errors -------------------------------------------------------------------------------

struct BootCase {
  const char* name;
  const char* config;  // nullptr: no record at all
  const char* error;   // nullptr: the boot succeeds
  bool canvas;         // the UI canvas exists afterwards
  const char* logged;  // a log line that must say what went wrong (nullptr: none needed)
};

// The parameter comes through WithParamInterface because DirectorWorld is already a test fixture;
// TestWithParam would bring in a second testing::Test base.
class BootErrors : public DirectorWorld, public ::testing::WithParamInterface<BootCase> {};

// The boot can stop at two points: without a usable record it ends before the UI canvas is made,
// and without a usable launch class it ends after. The canvas flag tells the two apart. The
// director and its root exist in both situations, so code that runs after a failed boot still
// finds them.
TEST_P(BootErrors, StopWhereTheyHappen) {
  const BootCase& c = GetParam();
  engine::LogCapture capture;
  if (c.config) writeResource("OTEngineConfig", c.config);
  if (c.error) {
    // Caught by hand because the text is checked too. An exception of another type passes this
    // handler and fails the test.
    try {
      OTDirector::Initialize();
      ADD_FAILURE() << "no error";
    } catch (const OTNullReferenceException& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  } else {
    OTDirector::Initialize();
  }
  EXPECT_EQ(TestLaunch::startUps, c.error ? 0 : 1);
  EXPECT_EQ(engine::World::get().findByPath("OTUICanvas") != nullptr, c.canvas);
  ASSERT_NE(OTDirector::SP(), nullptr);
  EXPECT_NE(OTDirector::SP()->Root(), nullptr);
  if (c.logged) {
    EXPECT_TRUE(capture.contains(c.logged)) << c.logged;
  }
}

// The launch class errors share one exception text, so the logged line is what separates a class
// that is not found from one of the wrong type. The empty object is a valid record whose fields
// take their defaults, which is why that case gets as far as the canvas.
INSTANTIATE_TEST_SUITE_P(
    Table, BootErrors,
    ::testing::Values(
        BootCase{"Boots", R"({"m_AssemblyName": "Tests", "m_LaunchClassName": "TestLaunch"})", nullptr, true, nullptr},
        BootCase{"NoConfiguration", nullptr, "Resources文件夹下没有引擎配置文件!", false, nullptr},
        BootCase{"UnreadableConfiguration", R"({"m_CameraFar": "far"})", "Resources文件夹下没有引擎配置文件!", false,
                 "m_CameraFar"},
        BootCase{"UnknownAdaptationMode", R"({"m_ScreenAdaptationEnum": 7})", "Resources文件夹下没有引擎配置文件!", false,
                 "m_ScreenAdaptationEnum"},
        BootCase{"NoLaunchClassNamed", "{}", "你没有设置游戏启动类!", true, "does not exist"},
        BootCase{"UnknownClass", R"({"m_AssemblyName": "Tests", "m_LaunchClassName": "Nope"})", "你没有设置游戏启动类!", true,
                 "does not exist"},
        BootCase{"ClassOfAnotherModule", R"({"m_AssemblyName": "Other", "m_LaunchClassName": "TestLaunch"})",
                 "你没有设置游戏启动类!", true, "does not exist"},
        BootCase{"NotALaunchClass", R"({"m_AssemblyName": "Tests", "m_LaunchClassName": "NotALaunch"})",
                 "你没有设置游戏启动类!", true, "is not an OTLaunchApp"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(DirectorWorld, BootBuildsTheHiddenPersistentRootAndTheCanvas) {
  boot();
  OTDirector* d = OTDirector::SP();
  engine::SceneObject* go = d->Root();
  EXPECT_EQ(go->name(), "OTDirectorGo");
  EXPECT_TRUE(go->hidden());
  EXPECT_TRUE(go->persistent());
  EXPECT_EQ(go->getComponent<OTDirectorGo>()->m_Director, d);
  EXPECT_EQ(go->getComponent<OTInputModule>(), d->OTInputModule());
  EXPECT_NE(go->getComponent<engine::EventSystem>(), nullptr);
  ASSERT_NE(d->UICanvas(), nullptr);
  EXPECT_TRUE(d->UICanvas()->sceneObject()->persistent());
  ASSERT_NE(OTAudioManager::SP(), nullptr);
  EXPECT_EQ(OTAudioManager::SP()->AudioRoot(), go);

  // Absent fields keep their defaults.
  EXPECT_EQ(d->EngineConfig().ReferenceResolution(), (engine::Vec2{640, 1136}));
  EXPECT_EQ(d->EngineConfig().ScreenAdaptation(), ScreenAdaptationEnum::FixHeight);
  EXPECT_TRUE(d->EngineConfig().EngineEventSystem());
  EXPECT_EQ(d->EngineConfig().CameraFar(), 1000);

  // Both survive a scene load.
  ASSERT_TRUE(engine::SceneManager::loadSceneNow("Room"));
  // Comparing the pointer with the one taken before the load shows that the root was carried over,
  // not built anew under the same name.
  EXPECT_EQ(engine::World::get().findByPath("OTDirectorGo"), go);
  EXPECT_NE(engine::World::get().findByPath("OTUICanvas"), nullptr);
}

TEST_F(DirectorWorld, ScreenAdaptationUsesTheScreenAndTheRecord) {
  // Set before the boot, which works out the adaptation from it. Mode 1 is FixWidth, giving match
  // 0 and 640 / 1536 = 0.41667; the default mode would give 1 and 0.55469, so the result also
  // shows that the record was used.
  engine::Screen::setSize(1536, 2048);
  boot(configWith(R"("m_ScreenAdaptationEnum": 1, "m_ReferenceResolution": {"x": 640, "y": 1136})"));
  EXPECT_EQ(OTDirector::SP()->MatchWidthOrHeight(), 0);
  EXPECT_NEAR(OTDirector::SP()->UIScale(), 0.41667f, 1e-5);
}

TEST_F(DirectorWorld, ASecondInitializeIsRefused) {
  boot();
  // Starts after the first boot, so the message can come only from the second call.
  engine::LogCapture capture;
  OTDirector* first = OTDirector::SP();
  OTDirector::Initialize();
  EXPECT_EQ(OTDirector::SP(), first);
  EXPECT_EQ(TestLaunch::startUps, 1);
  EXPECT_TRUE(capture.contains("once"));
}

// Without a record Initialize throws. The hook has to turn that into a log line, as an exception
// leaving runBootHooks would fail this test.
TEST_F(DirectorWorld, InstalledBootHookLogsABootError) {
  engine::LogCapture capture;
  ASSERT_TRUE(installDirector());
  engine::FrameLoop::get().runBootHooks();  // no configuration written
  EXPECT_TRUE(capture.contains("Resources文件夹下没有引擎配置文件!"));
}

// ---- The persistent UI canvas on real screens ----------------------------------------------------

struct CanvasCase {
  const char* name;
  int w, h;
  float match;
  engine::Vec2 canvasSize;  // design units the screen shows
};

class PersistentCanvas : public DirectorWorld, public ::testing::WithParamInterface<CanvasCase> {
 protected:
  // Pairs with installCanvas in the test. Overriding TearDown hides the fixture's own version, so
  // that one has to be called explicitly.
  void TearDown() override {
    engine::uninstallCanvas();
    DirectorWorld::TearDown();
  }
};

// The canvas the director builds takes the side the screen adaptation chose: a tall phone
// matches the width (the whole design width shows, with more height), a tablet the height.
TEST_P(PersistentCanvas, ShowsTheWholeDesignOnTheMatchedSide) {
  const CanvasCase& c = GetParam();
  ASSERT_TRUE(engine::installCanvas());
  engine::Screen::setSize(c.w, c.h);
  boot();
  ASSERT_TRUE(engine::SceneManager::loadSceneNow("Room"));
  frame();
  OTUICanvas* canvas = OTDirector::SP()->UICanvas();
  auto* scaler = canvas->getComponent<engine::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  // Checks both links: the scaler has the value the director calculated, and that value is the
  // expected side.
  EXPECT_EQ(scaler->matchWidthOrHeight(), OTDirector::SP()->MatchWidthOrHeight());
  EXPECT_EQ(scaler->matchWidthOrHeight(), c.match);
  engine::Vec2 size = engine::rectSize(*canvas->sceneObject()->rect());
  EXPECT_NEAR(size.x, c.canvasSize.x, 0.1f);
  EXPECT_NEAR(size.y, c.canvasSize.y, 0.1f);
}

// The unmatched side follows from the screen's proportions: 640 * 2340 / 1080 = 1386.67 for the
// tall phone and 640 * 2436 / 1125 = 1385.81 for the taller one. The tablet gives 1136 * 1536 /
// 2048 = 852, within the tolerance of 0.1.
INSTANTIATE_TEST_SUITE_P(Table, PersistentCanvas,
                         ::testing::Values(CanvasCase{"Design", 640, 1136, 1, {640, 1136}},
                                           CanvasCase{"TallPhone", 1080, 2340, 0, {640, 1386.67f}},
                                           CanvasCase{"TallerPhone", 1125, 2436, 0, {640, 1385.81f}},
                                           CanvasCase{"Tablet", 1536, 2048, 1, {851.98f, 1136}}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// ---- Scene changes -----------------------------------------------------------------------------

TEST_F(DirectorWorld, EveryNewSceneGetsItsMainCameraPrepared) {
  boot();
  std::vector<std::string> ready;
  struct Ready {
    std::vector<std::string>* out;
    std::string name;
    // Records at call time whether the main camera is already set: the bool becomes "1" or "0", so
    // "a:1" means that the listener found it.
    void call() { out->push_back(name + ":" + std::to_string(OTDirector::SP()->MainCamera() != nullptr)); }
  } a{&ready, "a"}, b{&ready, "b"};
  OTDirector::AddSceneIsReadyMethod(SceneIsReadyHandle::Bind<&Ready::call>(&a));
  OTDirector::AddSceneIsReadyMethod(SceneIsReadyHandle::Bind<&Ready::call>(&b));

  ASSERT_TRUE(engine::SceneManager::loadSceneNow("Room"));
  OTDirector* d = OTDirector::SP();
  engine::Camera* camera = d->MainCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(d->CurScene().name, "Room");
  EXPECT_NEAR(camera->orthographicSize(), 5.68f, 1e-5);
  // This is 10 more than the default CameraFar of 1000. The camera stands at z = -10, so for a
  // view along +z the far plane lies at z = 1000.
  EXPECT_EQ(camera->farClipPlane(), 1010);
  EXPECT_EQ(camera->transform()->position(), (engine::Vec3{1, 2, -10}));
  EXPECT_EQ(d->UICanvas()->Camera(), camera);
  EXPECT_EQ(d->UICanvas()->Canvas()->sortingLayerName(), "OTUILayer");
  auto raycasters = camera->sceneObject()->getComponents<OT2DRaycaster>();
  ASSERT_EQ(raycasters.size(), 1u);
  EXPECT_EQ(raycasters[0]->maxRayIntersections(), 32);
  // Listeners are called in the order they were added, once for this load.
  EXPECT_EQ((std::vector<std::string>{"a:1", "b:1"}), ready);

  // The handles were bound to the addresses of the locals a and b, so they are taken off before
  // those go out of scope.
  OTDirector::RemoveSceneIsReadyMethod(SceneIsReadyHandle::Bind<&Ready::call>(&a));
  OTDirector::RemoveSceneIsReadyMethod(SceneIsReadyHandle::Bind<&Ready::call>(&b));
}

struct RaycasterCase {
  const char* name;
  bool engineEventSystem;
  bool cameraHasOne;
  std::size_t expected;
};

class MainCameraRaycaster : public DirectorWorld, public ::testing::WithParamInterface<RaycasterCase> {};

// A raycaster is added when the record turns the engine's event system on and the camera has none.
// The scene's own one has a limit of 5, unlike the 32 the director gives, so the value shows that
// it was neither replaced nor adjusted.
TEST_P(MainCameraRaycaster, IsAddedOnlyWhenAskedForAndMissing) {
  const RaycasterCase& c = GetParam();
  writeScene("Cam", std::string(R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"})") +
                        (c.cameraHasOne ? R"(, {"type": "OT2DRaycaster", "maxRayIntersections": 5})" : "") + "]}");
  boot(configWith(std::string("\"m_EngineEventSystem\": ") + (c.engineEventSystem ? "true" : "false")));
  ASSERT_TRUE(engine::SceneManager::loadSceneNow("Cam"));
  auto found = OTDirector::SP()->MainCamera()->sceneObject()->getComponents<OT2DRaycaster>();
  EXPECT_EQ(found.size(), c.expected);
  // In the NotAskedFor case the list is empty, so the first element is read only where the scene
  // supplies one.
  if (c.cameraHasOne) {
    EXPECT_EQ(found[0]->maxRayIntersections(), 5);  // left as the scene set it
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MainCameraRaycaster,
                         ::testing::Values(RaycasterCase{"Added", true, false, 1},
                                           RaycasterCase{"AlreadyThere", true, true, 1},
                                           RaycasterCase{"NotAskedFor", false, false, 0}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// A missing camera must not hold back the ready notification, or listeners waiting for the scene
// would never go on. The load itself succeeds, the log names the missing tag, and the listener is
// called once.
TEST_F(DirectorWorld, ASceneWithoutMainCameraIsReportedAndStillReady) {
  writeScene("Empty", R"({"name": "Nothing"})");
  boot();
  int ready = 0;
  struct R {
    int* n;
    void call() { ++*n; }
  } r{&ready};
  OTDirector::AddSceneIsReadyMethod(SceneIsReadyHandle::Bind<&R::call>(&r));
  // Created after the boot, so the message found comes from loading the scene.
  engine::LogCapture capture;
  ASSERT_TRUE(engine::SceneManager::loadSceneNow("Empty"));
  EXPECT_TRUE(capture.contains("MainCamera"));
  EXPECT_EQ(ready, 1);
  OTDirector::RemoveSceneIsReadyMethod(SceneIsReadyHandle::Bind<&R::call>(&r));
}

}  // namespace
