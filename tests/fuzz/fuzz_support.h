#pragma once
// What every fuzz target shares: the bytes as text, and one preparation of the process before
// its first input, whether libFuzzer or the corpus replay drives it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Once per process: the target's registrations, the engine and the framework as a fresh run has
// them, the shipped assets as resource root (inputs may name real templates, clips and atlases),
// the game's state-machine globals, and a quiet log: every input is bad in some way, and writing
// each report would slow the search. OT_FUZZ_LOG=1 keeps the log, to see why an input is
// refused.
void prepareProcess();

// The bytes split into arguments at NUL and newline bytes, as a shell would hand them over.
std::vector<std::string> splitArguments(const std::string& bytes);

}  // namespace fuzz
