// Posting an event to N handlers, against the floor of a plain loop over std::function.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "alloc_counter.h"
#include "core/event_manager.h"

namespace {

void BM_ExecuteEvent(benchmark::State& state) {
  const int handlers = static_cast<int>(state.range(0));
  OTEventManager bus;
  std::vector<int> targets(static_cast<std::size_t>(handlers));
  long sum = 0;
  for (auto& target : targets)
    bus.AddEvent("Tick", [&sum](const std::string&, OTEventArgs& args) { sum += static_cast<long>(args.size()); }, &target);
  OTEventArgs args{std::any(1)};
  std::size_t before = g_allocations.load();
  for (auto _ : state) {
    bus.ExecuteEvent("Tick", args);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["allocs/post"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["ns/handler"] = benchmark::Counter(static_cast<double>(state.iterations()) * handlers,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExecuteEvent)->Arg(1)->Arg(10)->Arg(100);

void BM_StdFunctionLoopFloor(benchmark::State& state) {
  const int handlers = static_cast<int>(state.range(0));
  long sum = 0;
  std::vector<std::function<void(const std::string&, OTEventArgs&)>> calls;
  for (int i = 0; i < handlers; ++i)
    calls.emplace_back([&sum](const std::string&, OTEventArgs& args) { sum += static_cast<long>(args.size()); });
  OTEventArgs args{std::any(1)};
  const std::string tag = "Tick";
  for (auto _ : state) {
    for (auto& call : calls) call(tag, args);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["ns/handler"] = benchmark::Counter(static_cast<double>(state.iterations()) * handlers,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StdFunctionLoopFloor)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

