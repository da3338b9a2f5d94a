#pragma once
// Destruction after some seconds of game time, independent of the state or machine that asked
// for it (the object goes even if the machine leaves the state or is disabled). Main thread.
#include "engine/object/object.h"

namespace engine {

void destroyAfter(Object* object, float seconds);
// Runs the destructions that are due; the frame hook of installStateMachines calls it.
void runDelayedDestroys();
// Forgets every pending destruction (tests).
void clearDelayedDestroys();

}  // namespace engine
