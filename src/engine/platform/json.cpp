#include "engine/platform/json.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <istream>
#include <optional>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Line and column (1-based) of a byte offset.
std::pair<int, int> lineAndColumn(const std::string& text, std::size_t offset) {
  int line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// The library's text repeats the kind and the position; keep only the reason.
std::string libraryReason(std::string reason) {
  if (auto col = reason.find("column "); col != std::string::npos) {
    if (auto p = reason.find(": ", col); p != std::string::npos) return reason.substr(p + 2);
  }
  if (reason.rfind("[json.exception.", 0) == 0) {
    if (auto p = reason.find("] "); p != std::string::npos) return reason.substr(p + 2);
  }
  return reason;
}

// Byte offset of the bracket that opens level depth + 1 (strings and comments skipped).
std::size_t offsetPastDepth(const std::string& text, int depth) {
  int open = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      auto end = text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + 1;
    } else if (c == '[' || c == '{') {
      if (++open > depth) return i;
    } else if (c == ']' || c == '}') {
      --open;
    }
  }
  return text.size();
}

// Builds the document from the parser's events. Keys of an object are found through a hash index
// while it is open, so a large object loads in linear time (the ordered map alone searches its
// whole list on every insert); a repeated key keeps its first place and its last value. Nesting
// past kMaxJsonDepth stops the parse, so no later recursive walk can run out of stack.
struct DomBuilder {
  Json root;
  std::vector<Json*> open;
  std::vector<std::unordered_map<std::string, std::size_t>> keys;  // one per open object
  Json* slot = nullptr;                                           // where an object's next value goes
  std::optional<std::pair<std::size_t, std::string>> error;        // byte offset, reason
  bool tooDeep = false;

  Json* place(Json&& value) {
    if (open.empty()) {
      root = std::move(value);
      return &root;
    }
    Json& parent = *open.back();
    if (parent.is_array()) {
      auto& items = parent.get_ref<Json::array_t&>();
      items.push_back(std::move(value));
      return &items.back();
    }
    *slot = std::move(value);
    return slot;
  }
  bool value(Json&& v) {
    place(std::move(v));
    return true;
  }
  bool enter(Json&& container) {
    if (static_cast<int>(open.size()) >= kMaxJsonDepth) {
      tooDeep = true;
      error = {0, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
      return false;
    }
    bool isObject = container.is_object();
    open.push_back(place(std::move(container)));
    if (isObject) keys.emplace_back();
    return true;
  }
  bool leave() {
    if (open.back()->is_object()) keys.pop_back();
    open.pop_back();
    return true;
  }

  bool null() { return value(nullptr); }
  bool boolean(bool v) { return value(v); }
  bool number_integer(Json::number_integer_t v) { return value(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return value(v); }
  bool number_float(Json::number_float_t v, const std::string&) { return value(v); }
  bool string(std::string& v) { return value(std::move(v)); }
  bool binary(Json::binary_t& v) { return value(Json::binary(std::move(v))); }
  bool start_object(std::size_t) { return enter(Json::object()); }
  bool end_object() { return leave(); }
  bool start_array(std::size_t) { return enter(Json::array()); }
  bool end_array() { return leave(); }
  bool key(std::string& name) {
    auto& members = open.back()->get_ref<Json::object_t&>();
    auto [it, added] = keys.back().try_emplace(name, members.size());
    if (added) members.emplace_back(std::move(name), nullptr);
    slot = &(members.begin() + static_cast<std::ptrdiff_t>(it->second))->second;
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    error = {position > 0 ? position - 1 : 0, libraryReason(e.what())};
    return false;
  }
};

}  // namespace

Result<Json> parseJson(const std::string& text, const std::string& source) {
  DomBuilder builder;
  bool parsed = false;
  try {
    parsed = Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                             /*ignore_comments=*/true);
  } catch (const Json::exception& e) {
    builder.error = {0, libraryReason(e.what())};
  }
  if (parsed && !builder.error) return std::move(builder.root);
  if (!builder.error) builder.error = {0, "bad JSON"};
  std::size_t at = builder.tooDeep ? offsetPastDepth(text, kMaxJsonDepth) : builder.error->first;
  auto [line, column] = lineAndColumn(text, at);
  return Error{source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": bad JSON: " +
               builder.error->second};
}

// `size` is unknown for a stream, which is read only up to one byte past the limit.
Error tooLargeError(const std::string& source, std::optional<std::uintmax_t> size) {
  return Error{source + ": refused: " + (size ? std::to_string(*size) + " bytes, " : "") + "more than the " +
               std::to_string(kMaxTextFileBytes) + " bytes (" + std::to_string(kMaxTextFileBytes >> 20) +
               " MiB) a text input may have"};
}

Result<std::string> readTextFile(const std::string& path) {
  std::error_code ec;
  auto kind = std::filesystem::status(path, ec).type();
  if (kind == std::filesystem::file_type::not_found) return Error{path + ": cannot read: no such file"};
  if (kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::unknown && !ec)
    return Error{path + ": cannot read: not a regular file"};
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Error{path + ": cannot read: " + std::strerror(errno)};
  // The size first, so a huge file costs nothing; the reads stop past the limit too, for a file
  // that grows while it is read.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && static_cast<std::uintmax_t>(st.st_size) > kMaxTextFileBytes) {
    ::close(fd);
    return tooLargeError(path, static_cast<std::uintmax_t>(st.st_size));
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = std::strerror(errno);
      ::close(fd);
      return Error{path + ": cannot read: " + why};
    }
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > kMaxTextFileBytes) {
      ::close(fd);
      return tooLargeError(path, std::nullopt);
    }
  }
  ::close(fd);
  return text;
}

Result<std::string> readTextStream(std::istream& in, const std::string& source) {
  std::string text;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxTextFileBytes) return tooLargeError(source, std::nullopt);
  }
  if (in.bad()) return Error{source + ": cannot read"};
  return text;
}

Result<Json> loadJsonFile(const std::string& path) {
  auto text = readTextFile(path);
  if (!text) return Error{text.error()};
  return parseJson(text.value(), path);
}

namespace {

Error systemError(const std::string& path, int code) {
  return Error{path + ": cannot write: " + std::strerror(code), code};
}

}  // namespace

Status writeFileAtomic(const std::string& path, const std::string& content, bool keepBackup, int mode) {
  namespace fs = std::filesystem;
  fs::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // A fresh unguessable name, created only if nothing (not even a planted link) has it.
  std::string tmp;
  int fd = -1;
  std::random_device entropy;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".tmp-%08x%08x", entropy(), entropy());
    tmp = path + suffix;
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return systemError(path, errno);
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      return systemError(path, code);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int code = errno;
    ::unlink(tmp.c_str());
    return systemError(path, code);
  }
  if (keepBackup && fs::exists(target, ec)) {
    // A hard link keeps the old content under the backup name while the rename replaces the file.
    // It is made under a staging name and renamed over the backup, so the older backup stays
    // until a new one is whole: a full disk or a kill here never leaves no backup at all.
    std::string bak = path + ".bak";
    std::string staged = bak + "-new";
    ::unlink(staged.c_str());
    bool made = ::link(path.c_str(), staged.c_str()) == 0;
    if (!made) made = fs::copy_file(target, staged, ec) && !ec;
    if (made) {
      ::chmod(staged.c_str(), mode);  // an old file may have been written with wider rights
      if (::rename(staged.c_str(), bak.c_str()) != 0) ::unlink(staged.c_str());
    } else {
      ::unlink(staged.c_str());
    }
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const int code = errno;
    ::unlink(tmp.c_str());
    return systemError(path, code);
  }
  // Make the rename itself durable.
  std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return Status::success();
}

}  // namespace engine
