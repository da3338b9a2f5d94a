// Animation clips: the bytes as a clip file; a clip that loads is sampled as an animator plays
// it, before its first key, between keys, at its end and past it.
#include "engine/anim/animation_clip.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::prepareProcess();
  auto clip = engine::AnimationClip::parse(fuzz::text(data, size), "Fuzz.json", "Fuzz");
  if (!clip) return 0;
  const float length = clip.value()->length();
  for (const auto& curve : clip.value()->curves())
    for (float time : {-1.0f, 0.0f, length * 0.5f, length, length * 2 + 1})
      (void)curve.sample(time);
  return 0;
}
