#pragma once
// A cache of sprites loaded by resource path, kept for the whole run. Main thread.
#include <map>
#include <memory>
#include <string>

#include "core/singleton.h"
#include "engine/render/sprite.h"

class ResoucesManager : public Singleton<ResoucesManager> {
 public:
  // The sprite cached under `path`, else loaded now and cached (nullptr, not cached, when the
  // path holds no sprite, so a resource added later is still found).
  std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);

 private:
  friend class Singleton<ResoucesManager>;
  ResoucesManager() = default;

  std::map<std::string, std::shared_ptr<engine::Sprite>> mSpriteList;
};
