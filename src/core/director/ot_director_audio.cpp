#include "core/director/ot_director_audio.h"

#if __has_include("audio/ot_audio_manager.h")
#include "audio/ot_audio_manager.h"
#define OT_DIRECTOR_HAS_AUDIO 1
#endif

void OTDirectorCreateAudioManager([[maybe_unused]] engine::SceneObject* root) {
#ifdef OT_DIRECTOR_HAS_AUDIO
#endif
}

void OTDirectorUpdateAudioManager() {
#ifdef OT_DIRECTOR_HAS_AUDIO
#endif
}
