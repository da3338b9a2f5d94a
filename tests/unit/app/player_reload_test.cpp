// A level loaded again and again through the real player (its script's reload command, the scene
// manager and the frame loop) leaves nothing of the earlier loads in the tables that list
// objects: each load's objects replace the last one's, so every table is as long after the
// twelfth reload as after the second.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/event_manager.h"
#include "core/schedule.h"
#include "engine/canvas/canvas.h"
#include "engine/object/world.h"
#include "engine/render/render_system.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scene_manager.h"
#include "framework_reset.h"
#include "player.h"
#include "registration.h"

namespace {

namespace fs = std::filesystem;

struct TableSizes {
  std::size_t behaviours, busTargets, scheduled, renderers, cameras, canvases;
  bool operator==(const TableSizes&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TableSizes& t) {
  return out << "behaviours " << t.behaviours << ", bus targets " << t.busTargets << ", scheduled " << t.scheduled
             << ", renderers " << t.renderers << ", cameras " << t.cameras << ", canvases " << t.canvases;
}

TableSizes tableSizes() {
  auto& render = engine::RenderSystem::get();
  return {engine::World::get().behaviourCount(), OTEventManager::SP().TargetCount(), OTSchedule::SP().Count(),
          render.renderers().size(),           render.cameras().size(),             engine::Canvas::all().size()};
}

TEST(PlayerReloads, LeaveNoEntriesForTheObjectsOfEarlierLoads) {
  otgame::registerPlayerLibraries();
  resetFrameworkForTests();
  const fs::path dir = fs::temp_directory_path() / ("ot_player_reload_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  // The reloads start once the start-up's ad units have loaded and the banner, which outlives
  // scene loads, is up.
  std::ofstream(dir / "reload.script") << "option --level s1\nwait 3\nreload 12\nexpect scene Level1\n";

  // Sizes at the end of the frame of each load of Level1 (the player's own load is the first).
  std::vector<TableSizes> afterLoad;
  long loads = 0;
  int subscription = engine::SceneManager::subscribeActiveSceneChanged(
      [&](const engine::SceneInfo&, const engine::SceneInfo& next) { loads += next.name == "Level1"; });
  int hook = engine::FrameLoop::get().addHook(engine::FramePhase::EndOfFrame, "reload test", [&] {
    if (loads > static_cast<long>(afterLoad.size())) afterLoad.push_back(tableSizes());
  });
  int status = otgame::runPlayer({"--script", (dir / "reload.script").string(), "--data-dir", (dir / "data").string()});
  engine::FrameLoop::get().removeHook(hook);
  engine::SceneManager::unsubscribeActiveSceneChanged(subscription);
  resetFrameworkForTests();
  fs::remove_all(dir);

  ASSERT_EQ(status, 0);
  ASSERT_EQ(afterLoad.size(), 13u);
  EXPECT_GT(afterLoad[2].behaviours, 0u);
  EXPECT_EQ(afterLoad[12], afterLoad[2]);
}

}  // namespace
