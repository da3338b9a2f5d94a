#pragma once
// A translucent rectangle blended into a 32-bit surface, with the same result, byte for byte,
// as the software renderer's own blended fill. SDL's loop divides every channel of every pixel;
// a full-screen dimmer cost 1.2 ms a frame that way, this loop a fraction of it. Internal to the
// render folder.
#include <SDL.h>

namespace engine {

// Blends `colour` (straight alpha) over `area` of `target` (clipped to the target, not to its
// clip rectangle, which a renderer may not have brought up to date). False, with nothing drawn, when the target's format is not 32-bit ARGB or XRGB:
// the caller then lets SDL draw it.
bool blendFill(SDL_Surface* target, const SDL_Rect& area, SDL_Color colour);

}  // namespace engine
