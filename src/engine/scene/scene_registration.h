#pragma once
// Registers what the scene layer offers: the object model's classes and the loader of object
// templates (Resources::load<ObjectTemplate>). Idempotent; main thread.
namespace engine {

void registerSceneLibrary();

}  // namespace engine
