#pragma once
// Counts calls of the global operator new, so benchmarks can report allocations per operation.
#include <atomic>
#include <cstddef>

extern std::atomic<std::size_t> g_allocations;
