/*
 * Registers the level-select components with the engine's registry, each under its own name and
 * the name of its base. StageItem is registered ahead of the two tile kinds that name it as their
 * base.
 */
#include "engine/object/registry.h"
#include "menus/menus_classes.h"
#include "menus/stage_select/marker_row.h"
#include "menus/stage_select/mz_page_item.h"
#include "menus/stage_select/mz_page_view.h"
#include "menus/stage_select/mz_stage_item.h"
#include "menus/stage_select/mz_stage_scene.h"
#include "menus/stage_select/num_stage_item.h"
#include "menus/stage_select/stage_scene.h"

// Registers level select: the tiles, both scene variants and the pager.
void registerStageSelectClasses() {
  using engine::registerClass;
  registerClass<MZPageItem>("MZPageItem", "Behaviour");
  registerClass<StageItem>("StageItem", "Behaviour");
  // The base name mirrors the C++ inheritance and has to change with it; StageScene asks a built
  // tile for its StageItem, whatever the concrete kind.
  registerClass<NumStageItem>("NumStageItem", "StageItem");
  registerClass<MZStageItem>("MZStageItem", "StageItem");
  registerClass<StageScene>("StageScene", "Behaviour");
  registerClass<MZStageScene>("MZStageScene", "Behaviour");
  registerClass<MZPageView>("MZPageView", "Behaviour");
  registerClass<StageMarkerRow>("StageMarkerRow", "Behaviour");
}
