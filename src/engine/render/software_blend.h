#pragma once
// Blending into a 32-bit surface with the same result, byte for byte, as the software renderer's
// own loops, for the two draws SDL does slowest: a translucent plain rectangle and a tinted
// texture. SDL divides every channel of every pixel there (a full-screen dimmer cost 1.2 ms a
// frame); these loops divide two channels at once by a shift. Internal to the render folder.
#include <SDL.h>

#include <cstddef>

namespace engine {

// Blends `colour` (straight alpha) over `area` of `target` (clipped to the target, not to its
// clip rectangle, which a renderer may not have brought up to date). False, with nothing drawn, when the target's format is not 32-bit ARGB or XRGB:
// the caller then lets SDL draw it.
bool blendFill(SDL_Surface* target, const SDL_Rect& area, SDL_Color colour);

// A texture's texels (ARGB8888) tinted by `tint` (colour and alpha modulation) and
// premultiplied, as SDL's blended blit takes them; `texels` has `count` of them.
void premultiplyTinted(const Uint32* texels, std::size_t count, SDL_Color tint, Uint32* out);
// Blends a rectangle of premultiplied texels (`pitch` texels a row) unscaled onto `at` of
// `target`, clipped to `clip` (target pixels). False, with nothing drawn, for a target that
// is not 32-bit ARGB or XRGB.
bool blendPremultiplied(SDL_Surface* target, SDL_Point at, const SDL_Rect& clip, const Uint32* texels, int width,
                        int height, int pitch);
// The same, stretched (or shrunk) onto `to` with SDL's nearest sampling, from premultiplied
// texels or from a texture's own (straight, untinted) ones. False, with nothing drawn, when `to`
// is not wholly inside the target (SDL clips scaled copies its own way).
bool blendScaled(SDL_Surface* target, const SDL_Rect& to, const Uint32* texels, int width, int height, int pitch,
                 bool premultiplied);

}  // namespace engine
