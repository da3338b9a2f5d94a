#pragma once
// The script command "expect text @Path TEXT": the Text of the object at Path shows TEXT (the
// script's words joined by single spaces). Part of registerCanvasLibrary.
namespace engine {
void registerCanvasScriptCommands();
}
