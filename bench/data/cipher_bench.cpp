// Encrypt/Decrypt of 4 KB and 1 MB, against a plain C implementation of the same algorithm
// working in place (no packing, no allocation): the floor.
#include <benchmark/benchmark.h>

#include <cstring>

#include "data/ot_encrypt.h"
#include "plain_xxtea.h"

namespace {

// Fills the buffer with a repeatable byte pattern, so that runs work on the same input: the values
// wrap at 256, giving 17, 148, 23 for the first three bytes.
OTBytes sample(std::size_t size) {
  OTBytes data(size);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 131 + 17);
  return data;
}

const OTBytes kKey = OTEncrypt::Utf8("com.pelorin.escape");

void BM_Encrypt(benchmark::State& state) {
  OTBytes data = sample(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(OTEncrypt::Encrypt(data, kKey));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Encrypt)->Arg(4096)->Arg(1 << 20);

void BM_Decrypt(benchmark::State& state) {
  // The ciphertext is made once, before the loop, so only decryption is timed.
  OTBytes cipher = OTEncrypt::Encrypt(sample(static_cast<std::size_t>(state.range(0))), kKey);
  for (auto _ : state) benchmark::DoNotOptimize(OTEncrypt::Decrypt(cipher, kKey));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Decrypt)->Arg(4096)->Arg(1 << 20);

void plainFloor(benchmark::State& state, bool encrypt) {
  // One word more than the data needs: 4096 bytes give 1025 words, of which the copy below fills
  // 1024 and the last stays zero.
  std::size_t words = static_cast<std::size_t>(state.range(0)) / 4 + 1;
  std::vector<std::uint32_t> v(words);
  OTBytes data = sample(static_cast<std::size_t>(state.range(0)));
  std::memcpy(v.data(), data.data(), data.size());
  const std::uint32_t k[4] = {0x702e6d6f, 0x726f6c65, 0x652e6e69, 0x70616373};
  // Each pass works on the output of the one before, and the decrypt variant starts from bytes
  // that were never encrypted. Neither changes the amount of work, since the number of steps
  // depends on the word count and not on the contents.
  for (auto _ : state) {
    if (encrypt) plain_xxtea_encrypt(v.data(), v.size(), k);
    else plain_xxtea_decrypt(v.data(), v.size(), k);
    benchmark::DoNotOptimize(v.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
void BM_PlainCEncryptFloor(benchmark::State& state) { plainFloor(state, true); }
void BM_PlainCDecryptFloor(benchmark::State& state) { plainFloor(state, false); }
BENCHMARK(BM_PlainCEncryptFloor)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_PlainCDecryptFloor)->Arg(4096)->Arg(1 << 20);

}  // namespace

