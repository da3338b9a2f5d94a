#pragma once
// Runs the otlevel under test as an author would, collecting what it prints.
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct ToolRun {
  int status = -1;  // -1: killed by a signal
  std::string output;
};

inline ToolRun otlevel(const std::string& args) {
  ToolRun run;
  std::string command = std::string("'") + OT_OTLEVEL + "' " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}
