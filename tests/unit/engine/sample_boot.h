#pragma once
// Set-up shared by the tests that boot a sample scene from the game's real assets and play a
// script on it, as a headless run of the player does.
#include <string>

#include "engine/input/input_setup.h"
#include "engine/object/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/platform/result.h"
#include "engine/render/render_setup.h"
#include "engine/runtime/time.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/engine_reset.h"

namespace enginetest {

// An empty world on the real resource and scene folders, with their project settings.
inline engine::Status useRealAssets() {
  engine::resetEngineForTests();
  engine::Resources::setRoot(std::string(OT_TEST_ASSETS) + "/Resources");
  engine::SceneManager::setSceneFolder(std::string(OT_TEST_ASSETS) + "/Scenes");
  auto settings = engine::ProjectSettings::load();
  if (!settings) return engine::Error{settings.error()};
  engine::ProjectSettings::setCurrent(settings.value());
  return engine::Status::success();
}

// Scripted input and 2D physics, for the pointer script commands.
inline engine::Status installScriptedPointer() {
  if (auto st = engine::installInput("scripted"); !st) return st;
  engine::Physics2D::install();
  return engine::Status::success();
}


}  // namespace enginetest
