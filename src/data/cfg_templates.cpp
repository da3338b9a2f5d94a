/*
 * Fetches a resource's text and passes it to the table's own Init or Reload, with the path as the
 * source name.
 */
#include "data/cfg_templates.h"

#include "engine/scene/resources.h"

bool IConfigManager::InitFromResource(const std::string& path) { return Init(engine::Resources::loadText(path), path); }

bool IConfigManager::ReloadFromResource(const std::string& path) {
  return Reload(engine::Resources::loadText(path), path);
}
