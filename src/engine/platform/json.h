#pragma once
// JSON as the engine reads and writes it: objects keep their key order (records are written in
// declaration order), comments are allowed in files written by authors.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <iosfwd>
#include <string>

#include "engine/platform/result.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Deepest nesting of arrays and objects a file may have, in the game and the tools alike; deeper
// files are refused rather than walked by recursive code.
inline constexpr int kMaxJsonDepth = 256;

// Parses text; on failure the error reads "<source>:<line>:<column>: <reason>". Every failure of
// the reader is such an error: bad syntax, a number out of a double's range, nesting too deep.
Result<Json> parseJson(const std::string& text, const std::string& source);

// The largest text input (JSON, scripts, SVG pictures, a tool's stdin) the game and its tools
// read. Far above any real one (the largest shipped file is under 100 KB, a save of 40,000 levels
// a few MB), it only keeps a huge or endless input from exhausting memory.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{64} << 20;

// Reads a whole file; the error names the file and the reason. A file above kMaxTextFileBytes is
// refused by its size, before it is read: "<file>: refused: <size> bytes, more than the ...".
Result<std::string> readTextFile(const std::string& path);
// Reads a stream to its end (stdin), at most kMaxTextFileBytes + 1 bytes; `source` names it in
// errors.
Result<std::string> readTextStream(std::istream& in, const std::string& source);

// Reads and parses a JSON file.
Result<Json> loadJsonFile(const std::string& path);

// Writes the file through a temporary in the same folder, flushed and renamed over the old one,
// so a crash leaves either the old or the new content. Keeps the old file as `path + ".bak"`
// when keepBackup is set. The temporary has an unpredictable name and is never reached through a
// link; the file (and backup) get `mode` (0600 for the player's own files).
Status writeFileAtomic(const std::string& path, const std::string& content, bool keepBackup = false, int mode = 0644);

}  // namespace engine
