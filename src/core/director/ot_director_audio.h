#pragma once
// The director's two uses of the audio manager, kept in one place.
namespace engine {
class SceneObject;
}

// Creates the audio manager of the run on the given root object.
void OTDirectorCreateAudioManager(engine::SceneObject* root);
// The audio manager's per-frame clean-up (nothing before it exists).
void OTDirectorUpdateAudioManager();
