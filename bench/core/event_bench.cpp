// Posting an event to N handlers. The floor, measured in the same run, is what a plain program
// does for the same job: call the same N handlers straight through std::function
// (BM_Floor_StdFunctionCall/N). The bus is measured posting a tag constant (the game's way,
// BM_BusPost_TagConstant/N) and posting the tag's string (BM_BusPost_TagString/N, a lookup by
// name first).
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "alloc_counter.h"
#include "core/event_manager.h"

namespace {

const OTEventTag kTick{"Tick"};

// Adds the counters every variant reports: time per handler and allocations per post.
void report(benchmark::State& state, int handlers, std::size_t allocationsBefore) {
  state.counters["allocs/post"] =
      static_cast<double>(g_allocations.load() - allocationsBefore) / static_cast<double>(state.iterations());
  state.counters["ns/handler"] = benchmark::Counter(static_cast<double>(state.iterations()) * handlers,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <bool byString>
void busPost(benchmark::State& state) {
  const int handlers = static_cast<int>(state.range(0));
  OTEventManager bus;
  std::vector<int> targets(static_cast<std::size_t>(handlers));
  long sum = 0;
  for (auto& target : targets)
    bus.AddEvent(kTick, [&sum](const std::string&, OTEventArgs& args) { sum += static_cast<long>(args.size()); }, &target);
  OTEventArgs args{std::any(1)};
  std::size_t before = g_allocations.load();
  for (auto _ : state) {
    if constexpr (byString) bus.ExecuteEvent("Tick", args);
    else bus.ExecuteEvent(kTick, args);
    benchmark::DoNotOptimize(sum);
  }
  report(state, handlers, before);
}

void BM_BusPost_TagConstant(benchmark::State& state) { busPost<false>(state); }
BENCHMARK(BM_BusPost_TagConstant)->Arg(1)->Arg(10)->Arg(100);

void BM_BusPost_TagString(benchmark::State& state) { busPost<true>(state); }
BENCHMARK(BM_BusPost_TagString)->Arg(1)->Arg(10)->Arg(100);

void BM_Floor_StdFunctionCall(benchmark::State& state) {
  const int handlers = static_cast<int>(state.range(0));
  long sum = 0;
  std::vector<OTEventHandler> calls;
  for (int i = 0; i < handlers; ++i)
    calls.emplace_back([&sum](const std::string&, OTEventArgs& args) { sum += static_cast<long>(args.size()); });
  OTEventArgs args{std::any(1)};
  const std::string& tag = kTick.name();
  std::size_t before = g_allocations.load();
  for (auto _ : state) {
    for (auto& call : calls) call(tag, args);
    benchmark::DoNotOptimize(sum);
  }
  report(state, handlers, before);
}
BENCHMARK(BM_Floor_StdFunctionCall)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
