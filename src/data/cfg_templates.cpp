#include "data/cfg_templates.h"

#include "engine/scene/resources.h"

bool IConfigManager::InitFromResource(const std::string& path) { return Init(engine::Resources::loadText(path), path); }
