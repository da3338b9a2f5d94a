/*
 * Runs a frame as a fixed sequence of world, scene and routine calls, with the hooks added for
 * each phase in between. Boot hooks have their own list but draw ids from the same counter.
 */
#include "engine/runtime/frame_loop.h"

#include "engine/object/world.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"

namespace engine {

FrameLoop& FrameLoop::get() {
  static FrameLoop loop;
  return loop;
}

int FrameLoop::addHook(FramePhase phase, std::string name, Hook hook) {
  int id = nextId_++;
  hooks_.push_back({id, phase, std::move(name), std::move(hook)});
  return id;
}

void FrameLoop::removeHook(int id) {
  std::erase_if(hooks_, [id](const Entry& e) { return e.id == id; });
}

void FrameLoop::runPhase(FramePhase phase) {
  // Copy the hooks of the phase: a hook may add or remove hooks.
  std::vector<Hook> run;
  for (auto& e : hooks_)
    if (e.phase == phase) run.push_back(e.hook);
  // A hook removed by an earlier one in this pass still runs, because the copy holds it.
  for (auto& h : run) h();
}

int FrameLoop::addBootHook(Hook hook) {
  int id = nextId_++;
  bootHooks_.emplace_back(id, std::move(hook));
  return id;
}

void FrameLoop::removeBootHook(int id) {
  std::erase_if(bootHooks_, [id](const auto& entry) { return entry.first == id; });
}

void FrameLoop::runBootHooks() {
  // The list is emptied before the calls, so a hook added by a boot hook waits for another
  // runBootHooks().
  auto hooks = std::move(bootHooks_);
  bootHooks_.clear();
  for (auto& entry : hooks) entry.second();
}

void FrameLoop::runFrame(float dt) {
  World& world = World::get();
  Time::advance(dt);
  runPhase(FramePhase::Input);
  (void)SceneManager::processPendingLoad();
  world.runStarts();
  runPhase(FramePhase::Triggers);
  world.runUpdate();
  Routines::get().resume(RoutineWait::NextFrame);
  runPhase(FramePhase::Routines);
  runPhase(FramePhase::Animation);
  world.runLateUpdate();
  world.flushDestroys();
  runPhase(FramePhase::Render);
  Routines::get().resume(RoutineWait::EndOfFrame);
  runPhase(FramePhase::EndOfFrame);
  // Takes care of objects destroyed during rendering or the end of the frame, which would
  // otherwise last into the next one.
  world.flushDestroys();
}

}  // namespace engine
