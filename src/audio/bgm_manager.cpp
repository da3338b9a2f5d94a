/*
 * Reduces the active scene's name to a level number, picks a track by the number's range and
 * passes it to the audio manager. Without a manager nothing plays.
 */
#include "audio/bgm_manager.h"

#include <charconv>

#include "audio/ot_audio_manager.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"

std::string BgmManager::TrackFor(const std::string& sceneName) {
  static const std::string level = "Level";
  if (sceneName.find(level) == std::string::npos) return "bgm1";
  std::string rest = sceneName;
  // One pass, as a text replacement does: pieces that meet after a removal stay.
  for (auto at = rest.find(level); at != std::string::npos; at = rest.find(level, at)) rest.erase(at, level.size());
  int n = 0;
  // from_chars accepts no plus sign, so a leading one is skipped: "Level+15" gives 15 and bgm2.
  // Text left after the number, as in "Level15b", is refused below.
  const char* begin = rest.data() + (!rest.empty() && rest[0] == '+' ? 1 : 0);
  auto [end, error] = std::from_chars(begin, rest.data() + rest.size(), n);
  if (rest.empty() || error != std::errc() || end != rest.data() + rest.size()) {
    engine::log::warning("BgmManager: scene \"" + sceneName + "\" has no level number; playing bgm1");
    return "bgm1";
  }
  if (n >= 14 && n <= 23) return "bgm2";
  if (n >= 24 && n <= 30) return "bgm3";
  return "bgm1";
}

void BgmManager::PlayMusic() {
  if (OTAudioManager* manager = OTAudioManager::SP()) manager->PlayMusic(TrackFor(engine::World::get().activeScene().name()));
}
