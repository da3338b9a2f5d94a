/*
 * Serves sprites from a map keyed by path, loading on first request and storing only successful
 * loads.
 */
#include "game/common/resouces_manager.h"

#include "engine/scene/resources.h"

std::shared_ptr<engine::Sprite> ResoucesManager::LoadSprite(const std::string& path) {
  if (auto it = mSpriteList.find(path); it != mSpriteList.end()) return it->second;
  auto sprite = engine::Resources::load<engine::Sprite>(path);
  if (sprite) mSpriteList.emplace(path, sprite);
  return sprite;
}
