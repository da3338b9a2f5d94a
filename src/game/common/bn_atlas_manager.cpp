/*
 * Keeps the loaded atlases in search order and, beside them, the paths that ReloadAtlases loads
 * again. Both lists are keyed by the last segment of the path and change together, so two paths
 * ending in the same segment share one entry and the later load replaces the earlier.
 */
#include "game/common/bn_atlas_manager.h"

#include <algorithm>

#include "engine/scene/resources.h"

namespace {

// Silent for a missing atlas: the loader logs only files that exist and cannot be read.
std::shared_ptr<engine::SpriteAtlas> loadAtlas(const std::string& path) {
  if (!engine::Resources::exists(path, {".json"})) return nullptr;
  return engine::Resources::load<engine::SpriteAtlas>(path);
}

}  // namespace

std::string BNAtlasManager::AtlasNameOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  // "ui/bag/items" gives "items"; a path without a slash is its own name.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void BNAtlasManager::LoadAtlas(const std::string& path) {
  auto atlas = loadAtlas(path);
  // A failed load keeps the atlas and path already held under that name.
  if (!atlas) return;
  const std::string name = AtlasNameOf(path);
  auto it = std::find_if(m_Atlas.begin(), m_Atlas.end(), [&](const auto& e) { return e.first == name; });
  // Replacing in place keeps the atlas's rank in the search order across a reload.
  if (it != m_Atlas.end()) it->second = std::move(atlas);
  else m_Atlas.emplace_back(name, std::move(atlas));
  std::erase_if(m_Paths, [&](const auto& e) { return e.first == name; });
  m_Paths.emplace_back(name, path);
}

void BNAtlasManager::RemoveAtlas(const std::string& path) {
  if (!loadAtlas(path)) return;
  const std::string name = AtlasNameOf(path);
  std::erase_if(m_Atlas, [&](const auto& e) { return e.first == name; });
  std::erase_if(m_Paths, [&](const auto& e) { return e.first == name; });
}

void BNAtlasManager::ReloadAtlases() {
  // A copy: LoadAtlas rewrites the list.
  auto paths = m_Paths;
  for (const auto& [name, path] : paths) LoadAtlas(path);
}

std::shared_ptr<engine::Sprite> BNAtlasManager::GetSprite(const std::string& spriteName) const {
  // When two atlases hold the same sprite name, the one added first wins.
  for (const auto& [name, atlas] : m_Atlas)
    if (auto sprite = atlas->getSprite(spriteName)) return sprite;
  return nullptr;
}

std::shared_ptr<engine::Sprite> BNAtlasManager::GetSprite(const std::string& spriteName,
                                                          const std::string& atlasName) const {
  for (const auto& [name, atlas] : m_Atlas)
    if (name == atlasName) return atlas->getSprite(spriteName);
  return nullptr;
}
