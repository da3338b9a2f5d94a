// A session recorded with --record and replayed with --script is the same session: the same
// scenes at the same frames, the same number of frames, the same progress and the same picture at
// the end. The "live" session is itself a script played through the real player, with the ways a
// hand plays: taps off the objects' centres, a held tap, a drag from the bag, the focus lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/user_data_manager.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "framework_reset.h"
#include "player.h"
#include "player_run_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Session {
  int status = -1;
  std::vector<std::pair<long, std::string>> scenes;  // frame count at each scene change
  long frames = 0;
  // Each frame: the live behaviours (panels, pop-ups and picked items come and go) and whether
  // the pointer is down; a gesture or its effect a frame early or late shows here.
  std::vector<std::pair<std::size_t, bool>> perFrame;
};

Session play(const std::vector<std::string>& args) {
  Session s;
  int subscription = engine::SceneManager::subscribeActiveSceneChanged(
      [&](const engine::SceneInfo&, const engine::SceneInfo& next) { s.scenes.emplace_back(engine::Time::frameCount(), next.name); });
  int hook = engine::FrameLoop::get().addHook(engine::FramePhase::EndOfFrame, "record test",
                                              [&] {
                                                s.frames = engine::Time::frameCount();
                                                s.perFrame.emplace_back(engine::World::get().behaviourCount(),
                                                                        engine::Input::getMouseButton(0));
                                              });
  s.status = otgame::runPlayer(args);
  engine::FrameLoop::get().removeHook(hook);
  engine::SceneManager::unsubscribeActiveSceneChanged(subscription);
  resetFrameworkForTests();
  return s;
}

// Level 1 won the way its walkthrough plays it, with a hand's imprecision and pauses, and a swipe
// from the drawer to nowhere.
constexpr const char* kLiveSession = R"(option --level s1
frames 3
tap @OTUICanvas/GuidePanel/Box/OkBtn
wait 0.5
drag 330 700 60 200 0.3
frames 5
tap 330 700
frames 2
tap 320 700
wait 0.8
tap @OTUICanvas/GameUI/BagItemPanel/OkBtn 0.2
wait 0.8
tap 598 540
wait 0.5
focus lost
frames 4
focus gained
tap 400 564
frames 3
tap 160 690
wait 0.8
tap @OTUICanvas/GameUI/BagItemPanel/OkBtn
wait 0.8
tap @OTUICanvas/GameUI/BagItemPanel/OkBtn
wait 0.8
drag @OTUICanvas/GameUI/BagPanel/List/Content/BagItem @Stage2/Door 0.6
wait 2
)";

class PlayerRecord : public PlayerRunTest {
 protected:
  void SetUp() override {
    PlayerRunTest::SetUp();
    for (const char* d : {"live", "replay"}) fs::create_directories(dir / d);
  }
};

TEST_F(PlayerRecord, ReplayingARecordingIsTheSameSession) {
  std::ofstream(dir / "live.script") << kLiveSession;
  const fs::path recording = dir / "recorded.script";
  Session live = play({"--script", (dir / "live.script").string(), "--record", recording.string(), "--data-dir",
                       (dir / "live").string(), "--screenshot", (dir / "live.png").string()});
  ASSERT_EQ(live.status, 0);
  const std::string script = readAll(recording);
  Session replay = play({"--script", recording.string(), "--data-dir", (dir / "replay").string(), "--screenshot",
                         (dir / "replay.png").string()});
  ASSERT_EQ(replay.status, 0) << script;

  EXPECT_EQ(replay.scenes, live.scenes) << script;
  EXPECT_EQ(replay.frames, live.frames) << script;
  EXPECT_TRUE(replay.perFrame == live.perFrame) << script;
  const std::string save = BNUserDataManager::DataFileName();
  EXPECT_EQ(readAll(dir / "replay" / save), readAll(dir / "live" / save)) << "the same progress";
  const std::string picture = readAll(dir / "live.png");
  EXPECT_FALSE(picture.empty());
  EXPECT_TRUE(readAll(dir / "replay.png") == picture) << "the same picture at the end";

  // Objects are named the way a script names them, whatever point of them the hand pressed;
  // the bag slot by the item it holds; a drag that ends on nothing by the points it went between.
  for (const char* line : {"option --level s1\n", "tap @Stage1/Drawer\n", "drag 330 700 60 200 0.3\n", "tap @OTUICanvas/GameUI/BagItemPanel/OkBtn 0.2",
                           "focus lost\n", "drag bag:103 @Stage2/Door 0.6\n"})
    EXPECT_NE(script.find(line), std::string::npos) << "missing \"" << line << "\" in\n" << script;
}

TEST_F(PlayerRecord, AnUnwritableRecordingStopsTheStart) {
  std::ofstream(dir / "live.script") << "frames 1\n";
  ::testing::internal::CaptureStderr();
  Session s = play({"--script", (dir / "live.script").string(), "--record", (dir / "live.script" / "r.script").string(),
                    "--data-dir", (dir / "live").string()});
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.status, 2);
  EXPECT_NE(err.find("--record " + (dir / "live.script" / "r.script").string() + ": cannot write the recording"), std::string::npos) << err;
}

}  // namespace
