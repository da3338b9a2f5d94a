/* Preloaded (LD_PRELOAD) into a program under measurement: notes when each frame is shown and how
 * long the showing thread slept until then, so that the frame times of a windowed program can be
 * read from outside without changing it. A frame is shown by SDL_RenderPresent or, for a program
 * that draws into the window's surface, SDL_UpdateWindowSurface: whichever the program calls first
 * counts, so that a program calling both is not counted twice.
 *   OT_PROBE_OUT=FILE   one line per frame: "<CLOCK_MONOTONIC ns> <ns slept so far>"
 *   OT_PROBE_FRAMES=N   end the program right after its Nth frame (default: let it run) */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static pthread_t frame_thread;
static int have_frame_thread;
static long long slept_ns;
static long frames;
/* The function that shows this program's frames. */
static enum { kNoneYet, kRenderPresent, kUpdateWindowSurface } frame_call = kNoneYet;

static long long now_ns(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void note_frame(int call) {
  static FILE* out;
  static long stop_after;
  if (frame_call == kNoneYet) frame_call = call;
  if (call != (int)frame_call) return;
  if (!have_frame_thread) {
    frame_thread = pthread_self();
    have_frame_thread = 1;
    const char* path = getenv("OT_PROBE_OUT");
    const char* n = getenv("OT_PROBE_FRAMES");
    out = path ? fopen(path, "w") : NULL;
    stop_after = n ? atol(n) : 0;
  }
  long long t = now_ns();
  ++frames;
  if (out) fprintf(out, "%lld %lld\n", t, slept_ns);
  if (stop_after > 0 && frames >= stop_after) {
    if (out) fclose(out);
    _exit(0); /* the figure ends at this frame: the program's teardown is not part of it */
  }
}

static int on_frame_thread(void) { return have_frame_thread && pthread_equal(pthread_self(), frame_thread); }

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*real)(SDL_Renderer*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  note_frame(kRenderPresent);
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static int (*real)(SDL_Window*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  int status = real(window);
  note_frame(kUpdateWindowSurface);
  return status;
}

int nanosleep(const struct timespec* request, struct timespec* remaining) {
  static int (*real)(const struct timespec*, struct timespec*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "nanosleep");
  long long t = now_ns();
  int status = real(request, remaining);
  if (on_frame_thread()) slept_ns += now_ns() - t;
  return status;
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* request, struct timespec* remaining) {
  static int (*real)(clockid_t, int, const struct timespec*, struct timespec*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "clock_nanosleep");
  long long t = now_ns();
  int status = real(clock, flags, request, remaining);
  if (on_frame_thread()) slept_ns += now_ns() - t;
  return status;
}
