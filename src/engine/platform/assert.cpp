/*
 * Routes failed checks to a replaceable process-wide handler, or prints to stderr and aborts when
 * none is set.
 */
#include "engine/platform/assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
AssertHandler& handler() {
  static AssertHandler h;
  return h;
}
}  // namespace

AssertHandler setAssertHandler(AssertHandler h) {
  auto old = std::move(handler());
  handler() = std::move(h);
  return old;
}

void assertFailed(const char* expr, const char* file, int line, const std::string& msg) {
  if (handler()) {
    handler()(expr, file, line, msg);
    // Execution continues after the failed check if the handler returns.
    return;
  }
  std::fprintf(stderr, "assertion failed: %s (%s:%d) %s\n", expr, file, line, msg.c_str());
  std::abort();
}

}  // namespace engine
