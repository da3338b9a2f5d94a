// The player in a real SDL window (the dummy video driver), driven by SDL events pushed into its
// own frame loop: F12 saves the frame into the data folder, F11 switches fullscreen and back, and
// a window that loses the keyboard or is minimised goes to the background (the director's tag,
// the music paused) and comes back when it is restored and focused again.
#include <gtest/gtest.h>
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "core/director/ot_director.h"
#include "core/event_manager.h"
#include "engine/render/render_system.h"
#include "engine/runtime/frame_loop.h"
#include "engine/sound/audio_backend.h"
#include "framework_reset.h"
#include "player.h"
#include "registration.h"

namespace {

namespace fs = std::filesystem;

void pushKey(SDL_Keycode key) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
}

void pushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Runs the windowed player for `frames` frames; at the end of frame N, steps[N] runs (it may push
// events, which the next frame reads, and look at what the frames before did).
class WindowedPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    otgame::registerPlayerLibraries();
    resetFrameworkForTests();
    dir = fs::temp_directory_path() / ("ot_player_window_" + std::to_string(::getpid()));
    fs::remove_all(dir);
  }
  void TearDown() override {
    resetFrameworkForTests();
    fs::remove_all(dir);
  }

  int run(long frames, std::map<long, std::function<void()>> steps) {
    long frame = 0;
    int hook = engine::FrameLoop::get().addHook(engine::FramePhase::EndOfFrame, "window test", [&] {
      if (auto step = steps.find(frame); step != steps.end()) step->second();
      ++frame;
    });
    int status = otgame::runPlayer({"--renderer", "sdl-software", "--audio", "null", "--size", "320x568", "--frames",
                                    std::to_string(frames), "--data-dir", (dir / "data").string()});
    engine::FrameLoop::get().removeHook(hook);
    return status;
  }

  fs::path dir;
};

TEST_F(WindowedPlayer, F12SavesTheDrawnFrameIntoTheDataFolderAndF11SwitchesFullscreenAndBack) {
  std::vector<bool> fullscreen;
  auto look = [&] { fullscreen.push_back(engine::RenderSystem::get().device()->fullscreen()); };
  int status = run(12, {{2, [] { pushKey(SDLK_F12); }},
                        {4, [] { pushKey(SDLK_F12); }},
                        {5, [&] { look(); pushKey(SDLK_F11); }},
                        {7, [&] { look(); pushKey(SDLK_F11); }},
                        {9, look}});
  ASSERT_EQ(status, 0);
  EXPECT_EQ(fullscreen, (std::vector<bool>{false, true, false}));

  std::vector<fs::path> shots;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir / "data" / "screenshots", ec)) shots.push_back(entry.path());
  ASSERT_EQ(shots.size(), 2u) << "two presses, two files (in one second they get -2)";
  for (const fs::path& shot : shots) {
    EXPECT_EQ(shot.filename().string().rfind("otgame-", 0), 0u) << shot;
    std::ifstream in(shot, std::ios::binary);
    std::string signature(8, '\0');
    in.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n") << shot;
    EXPECT_GT(fs::file_size(shot), 1000u) << shot << " holds no drawn frame";
  }
}

// What the frame loop had done by a frame: the director's tags posted, the voices playing and paused.
struct Seen {
  int background, foreground, playing, paused;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "{bg " << s.background << ", fg " << s.foreground << ", playing " << s.playing << ", paused " << s.paused
             << "}";
}

TEST_F(WindowedPlayer, LosingTheKeyboardOrMinimisingPausesTheMusicThroughTheBackgroundTag) {
  int background = 0, foreground = 0;
  std::vector<Seen> seen;
  auto look = [&] {
    seen.push_back({background, foreground, engine::audioBackend().playingCount(), engine::audioBackend().pausedCount()});
  };
  auto listen = [&] {
    auto& bus = OTEventManager::SP();
    bus.AddEvent(OTDirector::Application_EnterBackground, [&](const std::string&, OTEventArgs&) { ++background; }, this);
    bus.AddEvent(OTDirector::Application_EnterForeground, [&](const std::string&, OTEventArgs&) { ++foreground; }, this);
  };
  int status = run(40, {{1, listen},
                        {20, [&] { look(); pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }},
                        {22, [&] { look(); pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); }},
                        // Minimising takes the focus as well; the window comes back only when both return.
                        {24, [&] { look(); pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }},
                        {26, [&] { look(); pushWindowEvent(SDL_WINDOWEVENT_RESTORED); }},
                        {28, [&] { look(); pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); }},
                        {30, [&] { look(); OTEventManager::SP().RemoveAllEvent(this); }}});
  ASSERT_EQ(status, 0);
  ASSERT_EQ(seen.size(), 6u);
  const int music = seen[0].playing;
  ASSERT_GT(music, 0) << "the title screen plays its music";
  EXPECT_EQ(seen, (std::vector<Seen>{{0, 0, music, 0},
                                     {1, 0, music, music},    // focus lost: background, music paused
                                     {1, 1, music, 0},        // focus back
                                     {2, 1, music, music},    // minimised
                                     {2, 1, music, music},    // restored without the keyboard: still away
                                     {2, 2, music, 0}}));
}

}  // namespace
