#pragma once
// Programmer errors go through one hook so that tests can catch them (the default aborts).
#include <functional>
#include <string>

namespace engine {

using AssertHandler = std::function<void(const char* expr, const char* file, int line, const std::string& msg)>;

// Replaces the handler; returns the previous one. Main thread only.
AssertHandler setAssertHandler(AssertHandler handler);
void assertFailed(const char* expr, const char* file, int line, const std::string& msg);

}  // namespace engine

#define OT_ASSERT(cond, msg)                                                \
  do {                                                                      \
    if (!(cond)) ::engine::assertFailed(#cond, __FILE__, __LINE__, (msg)); \
  } while (0)
