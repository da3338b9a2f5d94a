#pragma once
// The engine's log: lines with a level go to stderr, to the log file in the data folder once it is
// opened, and to any sink a test installs. Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/result.h"

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* logLevelName(LogLevel level);

namespace log {

using Sink = std::function<void(LogLevel, const std::string&)>;

void write(LogLevel level, std::string_view message);
inline void debug(std::string_view m) { write(LogLevel::Debug, m); }
inline void info(std::string_view m) { write(LogLevel::Info, m); }
inline void warning(std::string_view m) { write(LogLevel::Warning, m); }
inline void error(std::string_view m) { write(LogLevel::Error, m); }
// A warning written only the first time `key` comes up in the run, for bad data met every frame.
void warningOnce(const std::string& key, std::string_view message);
// Forgets which warnings were written (tests: each starts as a fresh run).
void forgetWarningsOnce();

// Lines below this level are dropped everywhere (default Info; OT_LOG_LEVEL=debug lowers it).
void setMinimumLevel(LogLevel level);
// Lines reach stderr only from this level up (default Debug, i.e. everything kept).
void setStderrLevel(LogLevel level);
// Appends every line to the file from now on; an empty path closes it. A file that cannot be
// opened leaves the log on stderr and the sinks only, and the error says why.
Status openFile(const std::string& path);
inline void closeFile() { (void)openFile(""); }

// Adds a sink; returns an id for removeSink.
int addSink(Sink sink);
void removeSink(int id);

}  // namespace log

// Collects log lines while it lives; tests use it to check messages.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<std::string> lines_;
};

}  // namespace engine
