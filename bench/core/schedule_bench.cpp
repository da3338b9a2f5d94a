// One scheduler pass over 1,000 per-frame entries of mixed priorities.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "core/schedule.h"

namespace {

struct Ticker {
  float total = 0;
  void tick(float dlt) { total += dlt; }
};

void BM_SchedulePass1000(benchmark::State& state) {
  OTSchedule schedule;
  std::vector<Ticker> tickers(1000);
  // Priorities cycle through 0, 100 and so on up to 600 (entry 6 gets 600, entry 7 gets 0 again),
  // so the entries arrive out of order. The vector is sized up front because growing it would
  // invalidate the pointers handed to the schedule.
  for (std::size_t i = 0; i < tickers.size(); ++i)
    schedule.AddScheduleEntry(OTLoopHandler::Bind<&Ticker::tick>(&tickers[i]), &tickers[i], static_cast<int>(i % 7) * 100,
                              false);
  schedule.Update(0);  // the one sort after the additions
  // Read after the setup, so that registration and the first pass stay out of allocs/pass.
  std::size_t before = g_allocations.load();
  for (auto _ : state) {
    schedule.Update(0.016f);
    benchmark::DoNotOptimize(tickers.data());
  }
  state.counters["allocs/pass"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SchedulePass1000)->Unit(benchmark::kMicrosecond);

}  // namespace
