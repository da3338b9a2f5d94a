#pragma once
// The sprite atlases the game looks sprites up in, by the atlas's own name (the last segment of
// its resource path: "SpriteAtlas/ItemAtlas" registers "ItemAtlas"). Lookups without an atlas
// name ask the atlases in registration order. Main thread; lives for the whole run.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "engine/render/sprite.h"

class BNAtlasManager : public OTSingleton<BNAtlasManager> {
 public:
  // Loads the atlas at `path`; when found, registers it under its name (a name already
  // registered keeps its place and gets the new atlas). A missing atlas is skipped silently.
  void LoadAtlas(const std::string& path);
  // Loads the atlas at `path` and, when found, forgets the entry of its name.
  void RemoveAtlas(const std::string& path);
  // Loads every registered atlas again from its file (an author's hot reload, once the resource
  // cache is emptied); an atlas that no longer loads keeps the one registered.
  void ReloadAtlases();
  // The first registered atlas's sprite of that name, or nullptr.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& spriteName) const;
  // The sprite from the atlas registered under `atlasName` only; nullptr when it is not there.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& spriteName, const std::string& atlasName) const;

  // The atlas name a resource path registers under.
  static std::string AtlasNameOf(const std::string& path);

 private:
  friend class OTSingleton<BNAtlasManager>;
  BNAtlasManager() = default;

  // In registration order, which the name-only lookup follows.
  std::vector<std::pair<std::string, std::shared_ptr<engine::SpriteAtlas>>> m_Atlas;
  // The resource path each registered name was last loaded from.
  std::vector<std::pair<std::string, std::string>> m_Paths;
};
