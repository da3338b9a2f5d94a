// Registration functions call those of the libraries they build on, so every start-up registers
// the lower libraries several times: doing it again must leave every class as it was.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/registry.h"
#include "game/game_registration.h"

namespace {

TEST(GameRegistration, RegisteringAgainLeavesEveryClassAsItWas) {
  auto& registry = engine::ClassRegistry::get();
  auto snapshot = [&registry] {
    std::map<std::string, std::pair<const engine::ClassInfo*, std::vector<std::string>>> classes;
    for (const std::string& name : registry.classNames())
      classes[name] = {registry.find(name), registry.find(name)->fieldNames()};
    return classes;
  };
  auto before = snapshot();
  ASSERT_TRUE(before.count("UIRect") && before.count("SpriteRenderer") && before.count("BNGameWin"));
  registerGameLibrary();
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
