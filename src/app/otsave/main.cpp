// otsave's entry: the default key is the application identifier of the project settings found
// in the game's assets (the built-in identifier when there are none); --key-setting reads its
// string settings.
#include <filesystem>
#include <iostream>

#include "engine/platform/platform.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "otsave.h"

int main(int argc, char** argv) {
  std::string resources = std::string(OT_SOURCE_ASSETS) + "/Resources";
  std::map<std::string, std::string> strings;
  std::error_code ec;
  if (std::filesystem::is_directory(resources, ec)) {
    engine::Resources::setRoot(resources);
    if (auto settings = engine::ProjectSettings::load(); settings.ok()) {
      engine::platform::setApplicationIdentity(settings.value().applicationIdentifier, settings.value().productName);
      for (auto it = settings.value().raw.begin(); it != settings.value().raw.end(); ++it)
        if (it->is_string()) strings[it.key()] = it->get<std::string>();
    }
  }
  std::vector<std::string> args(argv + 1, argv + argc);
  std::ios::sync_with_stdio(false);
  return runOtsave(args, engine::platform::applicationIdentifier(), std::cin, std::cout, std::cerr, strings);
}
