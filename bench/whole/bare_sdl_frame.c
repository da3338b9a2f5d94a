/* The floor of the whole-program figures: the least a plain SDL program does to show one frame at
 * the phone's design size (640x1136) with the software renderer, and exit.
 *   bare_sdl_frame              in a window, through SDL's video driver (e.g. under Xvfb)
 *   bare_sdl_frame --offscreen  on an offscreen surface, as a headless run draws */
#include <SDL.h>
#include <stdio.h>
#include <string.h>

enum { kWidth = 640, kHeight = 1136 };

static int fail(const char* what) {
  fprintf(stderr, "bare_sdl_frame: %s: %s\n", what, SDL_GetError());
  return 1;
}

int main(int argc, char** argv) {
  int offscreen = argc > 1 && strcmp(argv[1], "--offscreen") == 0;
  SDL_Window* window = NULL;
  SDL_Surface* surface = NULL;
  SDL_Renderer* renderer = NULL;
  if (offscreen) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return fail("surface");
    renderer = SDL_CreateSoftwareRenderer(surface);
  } else {
    /* A plain program blits its software frames straight to the window, without a GL texture. */
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("video");
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    if (!window) return fail("window");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) return fail("renderer");
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
