// One frame of the director's end-of-frame work (event bus purge, scheduler pass, audio
// clean-up, back-key test) with 1,000 event listeners, 500 scheduled entries and 20 sounds on the
// null mixer. Each frame also adds and removes 10 further listeners, so the purge has work to do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "audio/ot_audio_manager.h"
#include "core/director/ot_director.h"
#include "core/director/ot_director_audio.h"
#include "core/event_manager.h"
#include "core/schedule.h"
#include "engine/object/world.h"
#include "engine/runtime/time.h"
#include "engine/scene/resources.h"
#include "engine/sound/sound.h"

namespace {

struct Work {
  float total = 0;
  void tick(float dt) { total += dt; }
};

void BM_DirectorEndOfFrame(benchmark::State& state) {
  engine::World::get().reset();
  engine::Resources::setRoot(OT_TEST_ASSETS "/Resources");
  if (!engine::installSound("null")) state.SkipWithError("no null mixer");
  engine::SceneObject* root = engine::World::get().createObject("OTDirectorGo");
  auto* go = root->addComponent<OTDirectorGo>();
  OTDirectorCreateAudioManager(root);

  auto& bus = OTEventManager::SP();
  std::vector<int> targets(1000);
  auto handler = [](const std::string&, OTEventArgs&) {};
  for (std::size_t i = 0; i < targets.size(); ++i) bus.AddEvent("Bench" + std::to_string(i % 50), handler, &targets[i]);

  std::vector<Work> work(500);
  for (std::size_t i = 0; i < work.size(); ++i) {
    auto h = OTLoopHandler::Bind<&Work::tick>(&work[i]);
    if (i % 5 == 0)
      OTSchedule::SP().AddScheduleTimer(h, &work[i], 0.1f, false);
    else
      OTSchedule::SP().AddScheduleEntry(h, &work[i], static_cast<int>(i % 7), false);
  }

  // 20 sounds: 10 looped ones that stay, 10 one-shots that play on through the run.
  const char* clips[] = {"Wrong", "PanelOpen", "Combine", "Unlock", "DrawerOpen", "Ok", "Win", "PickUp", "bgm2", "bgm3"};
  for (const char* clip : clips) {
    OTAudioManager::SP()->PlaySound(std::string("Audio/") + clip, true);
    OTAudioManager::SP()->PlaySound(std::string("Audio/") + clip, false);
  }

  engine::Time::advance(1.0f / 60);
  std::vector<int> spare(10);
  for (auto _ : state) {
    for (int& t : spare) {
      bus.AddEvent("Bench0", handler, &t);
      bus.RemoveEvent("Bench0", &t);
    }
    go->lateUpdate();
  }
  state.SetItemsProcessed(state.iterations());

  for (auto& w : work) OTSchedule::SP().RemoveAllSchedule(&w);
  for (auto& t : targets) bus.RemoveAllEvent(&t);
  OTAudioManager::SP()->StopAllSound();
  bus.Update();
  OTSchedule::SP().Update(0);
  engine::World::get().reset();
}
BENCHMARK(BM_DirectorEndOfFrame);

}  // namespace

