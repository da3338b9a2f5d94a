#pragma once
// Registers what the state-machine layer offers: the StateMachineComponent, the action base
// class, the generic actions and the "stateMachines" key of object entries; with the canvas
// layer it builds on through the tweens (and everything below). Idempotent; main thread.
namespace engine {

void registerFsmLibrary();

}  // namespace engine
