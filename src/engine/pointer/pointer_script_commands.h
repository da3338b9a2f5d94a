#pragma once
// The script commands of the pointer layer (see runtime/script.h for the format):
//   tap X Y [SECONDS]        reference pixels of the 640 x 1136 design, origin top left
//   tap @Path [SECONDS]      the object's screen point
//   tap world X Y [SECONDS]  a point of the world, seen through the main camera
//                            (SECONDS: how long the finger stays down; default one frame)
//   drag FROM TO [SECONDS]   press on FROM, move to TO over SECONDS (default 0.5), release;
//                            each end is @Path, X Y or a layer's reference (bag:ITEMID)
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
#include <string>

#include "engine/platform/math.h"
#include "engine/object/scene_object.h"
#include "engine/platform/result.h"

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

// References of other kinds ("bag:1001") come from the layers that know those objects. A
// resolver answers the object for the value after the colon, or an error that says what it found;
// a namer answers the value for an object it knows (recordings write it), else nullopt.
using ScriptObjectResolver = std::function<Result<SceneObject*>(const std::string& value)>;
using ScriptObjectNamer = std::function<std::optional<std::string>(SceneObject& object)>;
void registerScriptObjectKind(const std::string& kind, ScriptObjectResolver resolve, ScriptObjectNamer name);
// "@Path" or "kind:value" -> the object; the error names what is missing.
Result<SceneObject*> resolveScriptObject(const std::string& reference);
// How a script names the object: a layer's reference, else "@Path" when that path leads back to
// this very object (siblings of one name make it ambiguous), else nullopt.
std::optional<std::string> scriptReferenceOf(SceneObject& object);

// Reference pixels (640 x 1136, origin top left) to screen pixels (origin bottom left), and back.
Vec2 referenceToScreen(Vec2 reference);
Vec2 screenToReference(Vec2 screen);

}  // namespace engine
