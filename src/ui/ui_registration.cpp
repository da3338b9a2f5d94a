/*
 * Makes the UI component classes known to the engine's registry under string names, each with the
 * name of its parent class. The layers underneath are registered first, then the UI's own classes,
 * and last the simulated Java class that answers dialog calls.
 */
#include "ui/ui_registration.h"

#include "core/core_registration.h"
#include "engine/anim/anim_registration.h"
#include "engine/canvas/canvas_registration.h"
#include "engine/java/simulated/simulated_backend.h"
#include "engine/object/registry.h"
#include "engine/sound/sound_registration.h"
#include "ui/drag_components.h"
#include "ui/drag_manager.h"
#include "ui/ot_2d_raycaster.h"
#include "ui/ot_animator_ctrl.h"
#include "ui/ot_bloom_component.h"
#include "ui/ot_button_scale.h"
#include "ui/ot_button_toggle.h"
#include "ui/ot_canvas_match.h"
#include "ui/ot_dialog_manager.h"
#include "ui/ot_dialog_simulated.h"
#include "ui/ot_event_trigger_listener.h"
#include "ui/ot_image_gray.h"
#include "ui/ot_input_module.h"
#include "ui/ot_layout_safe_area.h"
#include "ui/ot_page_indicator.h"
#include "ui/ot_page_view.h"
#include "ui/ot_ui_canvas.h"
#include "ui/ot_ui_flippable.h"
#include "ui/ot_ui_link.h"
#include "ui/ot_ui_view.h"
#include "ui/ot_vignette_component.h"
#include "ui/text_ruled_lines.h"
#include "ui/text_under_line.h"

// No guard stops a second run: calling this again repeats every registration, so being idempotent
// rests on the functions it calls. A new UI component needs its own line here, with its parent's
// registered name.
void registerUiLibrary() {
  registerCoreLibrary();
  engine::registerAnimLibrary();
  engine::registerCanvasLibrary();
  engine::registerSoundLibrary();

  // The first string is the name the class is registered under and the second names its parent,
  // independently of the C++ declaration, so a change of base class has to be made in both places.
  engine::registerClass<OTUIBaseView>("OTUIBaseView", "Behaviour");
  engine::registerClass<OTUICanvas>("OTUICanvas", "Behaviour");
  engine::registerClass<OTUILink>("OTUILink", "Behaviour");
  engine::registerClass<OTUIFlippable>("OTUIFlippable", "Behaviour");
  engine::registerClass<OTCanvasMatch>("OTCanvasMatch", "Behaviour");
  engine::registerClass<OTLayoutSafeArea>("OTLayoutSafeArea", "Behaviour");
  engine::registerClass<OTButtonScale>("OTButtonScale", "Behaviour");
  engine::registerClass<OTButtonToggle>("OTButtonToggle", "Behaviour");
  // Builds on ScrollRect rather than directly on Behaviour, unlike its neighbours here.
  engine::registerClass<OTPageView>("OTPageView", "ScrollRect");
  engine::registerClass<OTPageIndicator>("OTPageIndicator", "Behaviour");
  engine::registerClass<OTEventTriggerListener>("OTEventTriggerListener", "Behaviour");
  engine::registerClass<OTAnimatorCtrl>("OTAnimatorCtrl", "Behaviour");
  engine::registerClass<TextUnderLine>("TextUnderLine", "Behaviour");
  engine::registerClass<TextRuledLines>("TextRuledLines", "Behaviour");
  engine::registerClass<OTDialogManager>("OTDialogManager", "Behaviour");

  // The two derived drag classes come after the parents they name: DragComponent before
  // ScrollRectDragComponent, DragEntryComponent before UIDragEntry.
  engine::registerClass<DragEntryComponent>("DragEntryComponent", "Behaviour");
  engine::registerClass<DropComponent>("DropComponent", "Behaviour");
  engine::registerClass<DragComponent>("DragComponent", "Behaviour");
  engine::registerClass<ScrollRectDragComponent>("ScrollRectDragComponent", "DragComponent");
  engine::registerClass<UIDragEntry>("UIDragEntry", "DragEntryComponent");

  engine::registerClass<OTImageGray>("OTImageGray", "Behaviour");
  // The registered name leaves out the C++ namespace, and the parent is given as Behaviour
  // although the class derives from engine::ImageEffect.
  engine::registerClass<Oltra::ImageEffect::OTVignetteComponent>("OTVignetteComponent", "Behaviour");
  engine::registerClass<Oltra::ImageEffect::OTBloomComponent>("OTBloomComponent", "Behaviour");

  // These two extend engine classes, the default input module and the 2D physics raycaster,
  // instead of Behaviour.
  engine::registerClass<OTInputModule>("OTInputModule", "DefaultInputModule");
  engine::registerClass<OT2DRaycaster>("OT2DRaycaster", "Physics2DRaycaster");

  // Machines without the phone's Java side answer the dialog calls in game.
  engine::java::registerSimulatedClass(OTDialogManager::JavaClassName, [] { return std::make_shared<OTDialogStandIn>(); });
}
