#pragma once
// The script command of the state-machine layer (see runtime/script.h for the format):
//   expect machine @Path STATE        the only machine on the object is in STATE
//   expect machine @Path NAME STATE   the machine called NAME on the object is in STATE
// Part of registerFsmLibrary().
namespace engine {
void registerFsmScriptCommands();
}
