/*
 * Sends log lines to stderr, an optional file and the installed sinks, and can capture them for
 * checks. All settings live in one LogState, whose mutex the log functions take before touching
 * it. write() filters and prints under that lock, then calls copies of the sinks once it is
 * released. LogCapture is a sink tied to the lifetime of an object.
 */
#include "engine/platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

namespace engine {

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

namespace {

struct LogState {
  std::mutex mutex;
  LogLevel minimum = LogLevel::Info;
  LogLevel stderrLevel = LogLevel::Debug;
  std::ofstream file;
  std::map<int, log::Sink> sinks;
  int nextSink = 1;
  std::set<std::string> warnedOnce;

  // Runs once, on the first call of state(), so later changes of the variable have no effect.
  // Values are matched exactly: "info", "DEBUG" or any other text leaves the Info default.
  LogState() {
    if (const char* env = std::getenv("OT_LOG_LEVEL")) {
      std::string v = env;
      if (v == "debug") minimum = LogLevel::Debug;
      if (v == "warning") minimum = LogLevel::Warning;
      if (v == "error") minimum = LogLevel::Error;
    }
  }
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

namespace log {

void write(LogLevel level, std::string_view message) {
  auto& s = state();
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    // Nothing would receive the line, so the copies below are skipped. With a sink installed, even
    // a line under the minimum has to go on.
    if (level < s.minimum && s.sinks.empty()) return;
    if (level >= s.minimum) {
      if (level >= s.stderrLevel) {
        // A string_view need not end in a zero byte, hence the explicit length.
        std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(message.size()), message.data());
      }
      if (s.file.is_open()) {
        s.file << '[' << logLevelName(level) << "] " << message << '\n';
        s.file.flush();
      }
    }
    sinks = s.sinks;
  }
  // Sinks see every line, whatever the minimum, and are called without the lock so they may log.
  std::string text(message);
  for (auto& [id, sink] : sinks) sink(level, text);
}

void warningOnce(const std::string& key, std::string_view message) {
  {
    // The lock ends with this block because warning() takes the same mutex, which one thread
    // cannot lock twice.
    std::lock_guard lock(state().mutex);
    if (!state().warnedOnce.insert(key).second) return;
  }
  warning(message);
}

void forgetWarningsOnce() {
  std::lock_guard lock(state().mutex);
  state().warnedOnce.clear();
}

void setMinimumLevel(LogLevel level) {
  std::lock_guard lock(state().mutex);
  state().minimum = level;
}

void setStderrLevel(LogLevel level) {
  std::lock_guard lock(state().mutex);
  state().stderrLevel = level;
}

Status openFile(const std::string& path) {
  std::lock_guard lock(state().mutex);
  auto& s = state();
  // Closed before the steps that can fail, so after an error the previous file is no longer
  // written either.
  if (s.file.is_open()) s.file.close();
  if (path.empty()) return Status::success();
  // The log tells where the player got to: readable by the player alone.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return Error{path + ": cannot open the log: " + std::strerror(errno)};
  ::fchmod(fd, 0600);
  ::close(fd);
  s.file.open(path, std::ios::app);
  if (!s.file.is_open()) return Error{path + ": cannot open the log"};
  return Status::success();
}

int addSink(Sink sink) {
  std::lock_guard lock(state().mutex);
  int id = state().nextSink++;
  state().sinks.emplace(id, std::move(sink));
  return id;
}

void removeSink(int id) {
  std::lock_guard lock(state().mutex);
  state().sinks.erase(id);
}

}  // namespace log

LogCapture::LogCapture() {
  id_ = log::addSink([this](LogLevel, const std::string& line) { lines_.push_back(line); });
}

// The sink holds `this`, so it has to be taken out before the object goes.
LogCapture::~LogCapture() { log::removeSink(id_); }

bool LogCapture::contains(std::string_view text) const {
  for (auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
