// The sample scene end to end: loaded from its file, driven by a headless script, drawn by the
// software renderer and compared with the stored reference image; the same scene in a real
// window when an X display is there; and in a landscape target, where the screen keeps an
// upright shape between bars that neither show nor take anything, in a window that is resized
// and hidden.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "image_compare.h"
#include "sample_boot.h"
#include "spy.h"
#include "engine/input/input.h"
#include "engine/input/input_setup.h"
#include "engine/object/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/platform/screen.h"
#include "engine/pointer/handlers.h"
#include "engine/pointer/pointer_script_commands.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/render_setup.h"
#include "engine/render/render_system.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/script.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/sound/audio_backend.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::string kReference = std::string(OT_TEST_DATA) + "/render/RenderSample.png";

void expectMatchesReference(const std::string& shot, double meanTolerance, double farTolerance) {
  testsupport::ImageDifference d = testsupport::compareImages(shot, kReference);
  ASSERT_TRUE(d.problem.empty()) << d.problem;
  EXPECT_LT(d.meanError, meanTolerance) << shot << " differs from " << kReference;
  EXPECT_LT(d.farPixelShare, farTolerance) << shot << " differs from " << kReference;
}

// What a screenshot shows outside and inside the screen's rectangle (target pixels).
struct Letterbox {
  int width = 0, height = 0;
  long litOutside = 0;  // pixels in the bars that are not black
  bool screenLit = false;
  std::string problem;
};

Letterbox readLetterbox(const std::string& file, Rect screen) {
  Letterbox l;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (!s) {
    l.problem = "cannot read " + file;
  } else {
    l.width = s->w;
    l.height = s->h;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        bool lit = p[0] > 8 || p[1] > 8 || p[2] > 8;
        bool inside = screen.contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        if (lit && !inside) ++l.litOutside;
        if (lit && inside) l.screenLit = true;
      }
  }
  for (SDL_Surface* f : {loaded, s})
    if (f) SDL_FreeSurface(f);
  return l;
}

// Counts the clicks its object gets.
class ClickCounter : public Behaviour, public PointerClickHandler {
 public:
  int clicks = 0;
  void onPointerClick(PointerEventData&) override { ++clicks; }
};

class RenderSampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Status assets = enginetest::useRealAssets();
    ASSERT_TRUE(assets) << assets.error();
    ASSERT_TRUE(enginetest::installScriptedPointer());
    dir_ = fs::temp_directory_path() / ("ot_render_sample_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    resetEngineForTests();
    fs::remove_all(dir_);
  }
  // Runs a script to its end (at most `maxFrames` frames); returns its failure or "".
  std::string runScript(const std::string& text, int maxFrames = 600) {
    auto script = parseScript(text, "sample.script");
    if (!script) return script.error();
    ScriptRunner runner(std::move(script.value()));
    for (int i = 0; i < maxFrames; ++i) {
      if (!runner.step()) break;
      FrameLoop::get().runFrame(1.0f / 60);
    }
    if (!runner.finished() && !runner.failed()) return "the script did not finish";
    return runner.failure();
  }
  // The sample with a crate beside the designed view, seen only by a camera wider than 3 : 4,
  // and click counters on it and on the sample's crate.
  void loadSampleWithCrateBeside() {
    ASSERT_TRUE(SceneManager::loadSceneNow("RenderSample"));
    SceneObject* beside = World::get().createObject("Beside");
    beside->transform()->setPosition({6, 1, 0});
    beside->addComponent<SpriteRenderer>()->setSprite(Resources::load<Sprite>("Samples/Render/Crate"));
    beside->addComponent<BoxCollider2D>()->setSize({1.28f, 1.28f});
    besideClicks_ = beside->addComponent<ClickCounter>();
    crateClicks_ = World::get().findByPath("Room/Crate")->addComponent<ClickCounter>();
  }
  // Draws the current state into a screenshot of the whole target.
  std::string screenshot(const std::string& name) {
    std::string shot = (dir_ / name).string();
    Status st = saveScreenshotAtExit(shot);
    EXPECT_TRUE(st) << st.error();
    return shot;
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) FrameLoop::get().runFrame(1.0f / 60);
  }

  fs::path dir_;
  ClickCounter* besideClicks_ = nullptr;
  ClickCounter* crateClicks_ = nullptr;
};

TEST_F(RenderSampleTest, HeadlessScriptScreenshotMatchesReference) {
  ASSERT_TRUE(installRenderer({"software"}));
  ASSERT_TRUE(SceneManager::loadSceneNow("RenderSample"));
  std::string shot = (dir_ / "sample.png").string();
  std::string failure = runScript("frames 2\nexpect object @Room/Crate active\nexpect object @Room/Hidden inactive\n"
                                  "tap @Room/Crate\nscreenshot " + shot + "\n");
  ASSERT_EQ(failure, "");
  if (std::getenv("OT_UPDATE_REFERENCE")) fs::copy_file(shot, kReference, fs::copy_options::overwrite_existing);
  expectMatchesReference(shot, 0.5, 0.001);
}

TEST_F(RenderSampleTest, ScriptErrorsNameTheLineAndTheObject) {
  ASSERT_TRUE(installRenderer({"null"}));
  ASSERT_TRUE(SceneManager::loadSceneNow("RenderSample"));
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"expect object @Room/Hidden active\n", "sample.script:1: expect object @Room/Hidden active: expected @Room/Hidden active, it is inactive"},
      {"frames 1\ntap @Room/Nothing\n", "sample.script:2: tap @Room/Nothing: no object @Room/Nothing"},
      {"tap @Room\n", "@Room has no screen point"},
      {"screenshot out.png\n", "the null renderer draws nothing"},
  };
  for (auto& c : cases) {
    std::string failure = runScript(c.script);
    EXPECT_NE(failure.find(c.message), std::string::npos) << "script " << c.script << "failure: " << failure;
  }
}

TEST_F(RenderSampleTest, ALandscapeTargetShowsAnUprightScreenBetweenBarsThatTakeNoTaps) {
  ASSERT_TRUE(installRenderer({"software", 1280, 720}));
  loadSampleWithCrateBeside();
  frames(2);
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 720);
  Letterbox shot = readLetterbox(screenshot("landscape.png"), {370, 0, 540, 720});
  ASSERT_EQ(shot.problem, "");
  EXPECT_EQ(shot.width, 1280) << "the screenshot shows the bars too";
  EXPECT_EQ(shot.litOutside, 0) << "nothing is drawn in the bars, the crate beside the view included";
  EXPECT_TRUE(shot.screenLit);
  // The crate beside the view lies where the right bar is: a tap there reaches nothing.
  EXPECT_EQ(runScript("tap @Beside\ntap @Room/Crate\nframes 2\n"), "");
  EXPECT_EQ(besideClicks_->clicks, 0);
  EXPECT_EQ(crateClicks_->clicks, 1);
}

// The SDL window this process opened last.
SDL_Window* openWindow() {
  SDL_Window* last = nullptr;
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) last = w;
  return last;
}

// A left click at a window point, as SDL reports one.
void pushClick(SDL_Window* window, Vec2 at) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(at.x));
    e.button.y = static_cast<Sint32>(std::lround(at.y));
    SDL_PushEvent(&e);
  }
}

// Pumps the X events until SDL has queued the window event, without taking any from the queue.
bool waitForWindowEvent(Uint8 event) {
  for (int i = 0; i < 200; ++i) {
    SDL_PumpEvents();
    SDL_Event queued[64];
    int n = SDL_PeepEvents(queued, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int k = 0; k < n; ++k)
      if (queued[k].window.event == event) return true;
    SDL_Delay(10);
  }
  return false;
}

// One test for the real window, so that no second window of a parallel test takes the focus.
TEST_F(RenderSampleTest, AWindowShowsTheSampleKeepsItsUprightScreenAndPausesWhileHiddenUnderX) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (scripts/test starts Xvfb)";
  // CTest asks for SDL's dummy video driver; this test wants the real one, kept for both windows
  // (started again in between, SDL may settle for its offscreen driver).
  ::unsetenv("SDL_VIDEODRIVER");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
  struct VideoHeld {
    ~VideoHeld() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  } held;
  RenderOptions options{"sdl", kDesignWidth, kDesignHeight, "render sample test", false};
  Status st = installRenderer(options);
  ASSERT_TRUE(st) << st.error();
  ASSERT_TRUE(SceneManager::loadSceneNow("RenderSample"));
  frames(3);
  // A hardware renderer filters and blends a little differently from the software one.
  expectMatchesReference(screenshot("window.png"), 3.0, 0.02);

  // A window started in landscape, read through its own events from here on.
  options.width = 1280;
  options.height = 720;
  st = installRenderer(options);
  ASSERT_TRUE(st) << st.error();
  ASSERT_TRUE(installInput("sdl"));  // the window's own events
  ASSERT_TRUE(installSound("sdl"));
  loadSampleWithCrateBeside();
  World::get().createObject("App")->addComponent<enginetest::ApplicationSpy>();
  auto* music = World::get().createObject("Music")->addComponent<AudioSource>();
  music->setClip(Resources::load<AudioClip>("Audio/Ok"));
  music->setLoop(true);
  music->play();
  SDL_Window* window = openWindow();
  ASSERT_NE(window, nullptr);
  frames(3);
  enginetest::journal().clear();

  // Landscape: an upright screen between bars; clicks in the bars reach nothing.
  Letterbox shot = readLetterbox(screenshot("window_landscape.png"), {370, 0, 540, 720});
  ASSERT_EQ(shot.problem, "");
  EXPECT_EQ(shot.litOutside, 0);
  EXPECT_TRUE(shot.screenLit);
  Camera* camera = Camera::main();
  pushClick(window, Screen::toWindow(camera->worldToScreenPoint({6, 1, 0}).xy()));
  Vec2 crate = *screenPointOf(*World::get().findByPath("Room/Crate"));
  pushClick(window, Screen::toWindow(crate));
  frames(3);
  EXPECT_EQ(besideClicks_->clicks, 0);
  EXPECT_EQ(crateClicks_->clicks, 1);

  // Resized upright: the click that comes right behind the resize lands on the crate where it is
  // drawn now.
  Vec2 share{crate.x / static_cast<float>(Screen::width()), crate.y / static_cast<float>(Screen::height())};
  SDL_SetWindowSize(window, 600, 900);
  ASSERT_TRUE(waitForWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
  Rect upright = Screen::letterbox(600, 900, 0.75f);
  pushClick(window, {upright.x + share.x * upright.width, upright.y + (1 - share.y) * upright.height});
  frames(3);
  EXPECT_EQ(crateClicks_->clicks, 2);
  EXPECT_EQ(Screen::width(), 600);
  EXPECT_EQ(Screen::height(), 800);
  shot = readLetterbox(screenshot("window_resized.png"), upright);
  EXPECT_EQ(shot.width, 600);
  EXPECT_EQ(shot.litOutside, 0);

  // Hidden, the application pauses and so does the sound; shown again, both resume.
  SDL_HideWindow(window);
  frames(2);
  EXPECT_EQ(enginetest::journal(), (std::vector<std::string>{"blur", "pause"}));
  EXPECT_EQ(audioBackend().pausedCount(), 1);
  EXPECT_TRUE(music->isPlaying());
  SDL_ShowWindow(window);
  ASSERT_TRUE(waitForWindowEvent(SDL_WINDOWEVENT_SHOWN));
  frames(2);
  EXPECT_EQ(enginetest::journal(), (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
  EXPECT_EQ(audioBackend().pausedCount(), 0);
  EXPECT_TRUE(music->isPlaying());
}

}  // namespace
