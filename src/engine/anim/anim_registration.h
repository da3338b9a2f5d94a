#pragma once
// Registers the Animator class and the loader of animation clips (Resources::load<AnimationClip>),
// with the scene layer they build on. Idempotent; main thread.
namespace engine {

void registerAnimLibrary();

}  // namespace engine
