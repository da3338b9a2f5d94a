#pragma once
// The script commands of the pointer layer (see runtime/script.h for the format):
//   tap X Y                  reference pixels of the 640 x 1136 design, origin top left
//   tap @Path                the object's screen point
//   drag @A @B [SECONDS]     press on A, move to B over SECONDS (default 0.5), release
//   key back                 the back key, pressed for one frame
//   focus lost|gained        the window loses or regains the focus
//   pause on|off             the application goes to the background (minimised) and back
//   expect object @Path active|inactive
//   screenshot FILE.png      the current state, drawn and written at once
// An object's screen point is the centre of its collider, else of its renderer, seen through the
// main camera; layers add their own ways (UI rectangles) with addScreenPointResolver.
// Pointer commands press finger 0 on a touch device and the left mouse button otherwise.
#include <functional>
#include <optional>

#include "engine/platform/math.h"
#include "engine/object/scene_object.h"

namespace engine {

// Registers the commands with ScriptRunner::registerCommand (again is harmless); part of
// registerPointerLibrary().
void registerPointerScriptCommands();

// A resolver returns the object's screen point, or nullopt when it does not know the object.
// Later resolvers are asked first. The id is for removeScreenPointResolver.
using ScreenPointResolver = std::function<std::optional<Vec2>(SceneObject&)>;
int addScreenPointResolver(ScreenPointResolver resolver);
void removeScreenPointResolver(int id);
// The screen point the commands use for an object (nullopt: it has none).
std::optional<Vec2> screenPointOf(SceneObject& object);
// "@Path" -> the object, in the active scene or the persistent objects.
SceneObject* findScriptObject(const std::string& atPath);

}  // namespace engine
