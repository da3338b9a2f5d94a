/*
 * Changes table text by finding the spot and splicing characters in, so whatever lies outside it
 * keeps its spacing and comments. oneLine turns the new record into text for appendRecord, while
 * setRecordField replaces part of an existing record. Both edits work on the caller's string and
 * leave it as it was when they return an error.
 */
#include "table_text.h"

#include <regex>

std::string oneLine(const engine::Json& value) {
  if (value.is_object()) {
    std::string s = "{";
    for (auto it = value.begin(); it != value.end(); ++it)
      s += (it == value.begin() ? "" : ", ") + engine::Json(it.key()).dump() + ": " + oneLine(it.value());
    return s + "}";
  }
  if (value.is_array()) {
    std::string s = "[";
    for (std::size_t i = 0; i < value.size(); ++i) s += (i ? ", " : "") + oneLine(value[i]);
    return s + "]";
  }
  // The false leaves non-ASCII text as it stands instead of turning it into Unicode escapes.
  return value.dump(-1, ' ', false);
}

engine::Status appendRecord(std::string& table, const engine::Json& record, const std::string& file) {
  auto close = table.rfind(']');
  if (close == std::string::npos) return engine::Error{file + ": not a table (a JSON array of records)"};
  auto last = table.find_last_not_of(" \t\r\n", close - 1);
  if (last == std::string::npos) return engine::Error{file + ": not a table (a JSON array of records)"};
  std::string line = "  " + oneLine(record);
  // The text goes in right after the last character that is not blank, so the white space before
  // the closing bracket stays; an empty array gets no comma.
  if (table[last] == '[') table.insert(last + 1, "\n" + line);
  else table.insert(last + 1, ",\n" + line);
  return engine::Status::success();
}

engine::Status setRecordField(std::string& table, const std::string& id, const std::string& field,
                              const std::string& value, const std::string& file) {
  std::smatch m;
  // Escaping makes an ID such as a.b match literally, and the quotes in the pattern keep s1 from
  // matching s10.
  std::regex idPattern("\"ID\"\\s*:\\s*" + std::regex_replace(engine::Json(id).dump(), std::regex(R"([\\^$.|?*+()\[\]{}])"), R"(\$&)"));
  if (!std::regex_search(table, m, idPattern)) return engine::Error{file + ": no record with ID " + id};
  auto at = static_cast<std::size_t>(m.position(0));
  auto begin = table.rfind('{', at), end = table.find('}', at);
  if (begin == std::string::npos || end == std::string::npos) return engine::Error{file + ": record " + id + " is not an object"};
  // The closing brace is left out here and in the replace below, so it stays in the table.
  std::string record = table.substr(begin, end - begin);
  std::regex fieldPattern("\"" + field + "\"\\s*:\\s*\"[^\"]*\"");
  if (!std::regex_search(record, fieldPattern)) return engine::Error{file + ": record " + id + " has no \"" + field + "\""};
  record = std::regex_replace(record, fieldPattern, "\"" + field + "\": " + engine::Json(value).dump(),
                              std::regex_constants::format_first_only);
  table.replace(begin, end - begin, record);
  return engine::Status::success();
}
