/*
 * Sends the opening and the forwarding object to one shared scene name, and deactivates
 * HideObjectScript's own object at its start.
 */
#include "menus/welcome/scene_links.h"

#include "engine/object/scene_object.h"
#include "game/flow/level_base_command.h"

namespace {
constexpr const char* kWelcomeScene = "Welcome";
}

void StartAnim::LoadWelcomeScene() { BNLoadScene(kWelcomeScene); }

void Zed::start() { BNLoadScene(kWelcomeScene); }

void HideObjectScript::start() { sceneObject()->setActive(false); }
