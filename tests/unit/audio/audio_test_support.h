#pragma once
// A headless audio world: the null mixer (clips "play" for their length of game time), the
// game's clips copied into a private resource folder (music at its root, sounds under Audio/),
// a persistent audio root and a fresh audio manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "audio/ot_audio_manager.h"
#include "engine/object/world.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/time.h"
#include "engine/scene/resources.h"
#include "engine/sound/audio_backend.h"
#include "framework_reset.h"

class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    resources = fs::temp_directory_path() / ("ot_audio_test_" + std::to_string(::getpid()));
    fs::create_directories(resources / "Audio");
    // The game keeps its music at the resource root and its sounds under Audio/.
    for (const char* folder : {"", "Audio"}) {
      for (const auto& entry : fs::directory_iterator(fs::path(OT_TEST_ASSETS) / "Resources" / folder)) {
        if (entry.path().extension() != ".wav" && entry.path().extension() != ".ogg") continue;
        const bool music = entry.path().stem().string().rfind("bgm", 0) == 0;
        fs::copy_file(entry.path(), (music ? resources : resources / "Audio") / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
      }
    }
    resetFrameworkForTests();
    engine::Resources::setRoot(resources.string());
    root = engine::World::get().createObject("AudioRoot");
    root->setPersistent();
    manager = &OTAudioManager::Create(root);
  }
  void TearDown() override {
    resetFrameworkForTests();
    std::filesystem::remove_all(resources);
  }

  // One frame of game time, then the manager's end-of-frame clean-up as the director runs it.
  void frame(float dt = 0.1f) {
    engine::FrameLoop::get().runFrame(dt);
    manager->Update();
  }
  std::shared_ptr<engine::AudioClip> clip(const std::string& path) {
    return engine::Resources::load<engine::AudioClip>(path);
  }
  std::size_t sources() const { return root->getComponents<engine::AudioSource>().size(); }
  std::size_t listed() const {
    std::size_t n = 0;
    for (const OTBaseAudio* a = manager->SoundList(); a; a = a->Next) ++n;
    return n;
  }

  std::filesystem::path resources;
  engine::SceneObject* root = nullptr;
  OTAudioManager* manager = nullptr;
};
