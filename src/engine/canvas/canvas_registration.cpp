/*
 * Registers the canvas layer's component classes by name, pairing each with the name of its base
 * class. The pointer layer goes in first and the script commands last. There is no guard against
 * repeats here, so a second call runs every registration again and relies on the called functions
 * to accept that.
 */
#include "engine/canvas/canvas_registration.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_script_commands.h"
#include "engine/canvas/event_trigger.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/object/registry.h"
#include "engine/pointer/pointer_registration.h"

namespace engine {

void registerCanvasLibrary() {
  registerPointerLibrary();
  // A base registered here comes before the classes that name it: Graphic before Image and Text,
  // Selectable before Button, Toggle and Slider.
  registerClass<Canvas>("Canvas", "Renderer");
  registerClass<CanvasScaler>("CanvasScaler", "Component");
  registerClass<RectMask>("RectMask", "Component");
  registerClass<Graphic>("Graphic", "Component");
  registerClass<Image>("Image", "Graphic");
  registerClass<Text>("Text", "Graphic");
  registerClass<GraphicRaycaster>("GraphicRaycaster", "Behaviour");
  registerClass<EventTrigger>("EventTrigger", "Behaviour");
  registerClass<Selectable>("Selectable", "Behaviour");
  registerClass<Button>("Button", "Selectable");
  registerClass<Toggle>("Toggle", "Selectable");
  registerClass<Slider>("Slider", "Selectable");
  registerClass<ScrollRect>("ScrollRect", "Behaviour");
  registerCanvasScriptCommands();
}

}  // namespace engine
