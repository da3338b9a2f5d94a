/* Preloaded (LD_PRELOAD) into a program under measurement: notes when each frame is shown and how
 * long the showing thread slept until then, so that the frame times of a windowed program can be
 * read from outside without changing it.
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

static long long now_ns(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void note_frame(void) {
  static FILE* out;
  static long stop_after;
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
  note_frame();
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
