#pragma once
// Registers the object model's own classes (Object, SceneObject, Component, Behaviour, Transform,
// UIRect) with the class registry, so that data can name them. Idempotent; main thread.
namespace engine {

void registerObjectLibrary();

}  // namespace engine
