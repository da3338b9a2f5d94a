/*
 * Registers the pointer layer first, then Loom as a Behaviour component.
 */
#include "core/core_registration.h"

#include "core/loom.h"
#include "engine/object/registry.h"
#include "engine/pointer/pointer_registration.h"

void registerCoreLibrary() {
  engine::registerPointerLibrary();
  engine::registerClass<Loom>("Loom", "Behaviour");
}
