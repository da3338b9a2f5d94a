#pragma once
// The JSON mapper: maps object keys to record fields by name. A record lists its fields once, in
// declaration order, with a static Fields() returning a tuple of OTField; reading fills the
// fields whose keys are present (unknown keys are ignored, absent or null ones keep their
// defaults), writing emits every field in that order. Type mismatches are errors that name the
// source and the JSON place ("Configs/LevelCfg: [2].Order: expected an integer, got a string").
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/platform/json.h"
#include "engine/platform/result.h"

template <class Record, class T>
struct OTField {
  const char* name;
  T Record::*member;
};

template <class Record, class T>
constexpr OTField<Record, T> OTFieldOf(const char* name, T Record::*member) {
  return {name, member};
}

// An insertion-ordered map from string keys, for JSON objects whose key order matters.
template <class T>
using OTOrderedMap = nlohmann::ordered_map<std::string, T>;

namespace json_mapper {

struct MappingError {
  std::string place;
  std::string reason;
};

template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(T::Fields())>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};
template <class T>
struct IsStringMap<OTOrderedMap<T>> : std::true_type {};

const char* kindOf(const engine::Json& j);
[[noreturn]] void fail(const std::string& place, const char* expected, const engine::Json& got);
std::string child(const std::string& place, std::string_view key);
std::string child(const std::string& place, std::size_t index);

template <class T>
void read(const engine::Json& j, T& out, const std::string& place);

template <class Record>
void readRecord(const engine::Json& j, Record& out, const std::string& place) {
  if (!j.is_object()) fail(place, "an object", j);
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              auto it = j.find(field.name);
              if (it != j.end() && !it->is_null()) read(*it, out.*(field.member), child(place, field.name));
            }(),
            ...);
      },
      Record::Fields());
}

template <class T>
void read(const engine::Json& j, T& out, const std::string& place) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) fail(place, "true or false", j);
    out = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) fail(place, "an integer", j);
    // Read as int64, a number above its range would wrap round to a negative one.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
      throw MappingError{place, "integer out of range"};
    auto value = j.get<std::int64_t>();
    if (!j.is_number_unsigned() && (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                                    value > static_cast<std::int64_t>(std::numeric_limits<T>::max())))
      throw MappingError{place, "integer out of range"};
    out = static_cast<T>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) fail(place, "a number", j);
    // A double beyond a float's range would turn into infinity.
    if (double v = j.get<double>(); std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
      throw MappingError{place, "number out of range"};
    out = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) fail(place, "a string", j);
    out = j.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    read(j, raw, place);
    out = static_cast<T>(raw);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) fail(place, "an array", j);
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) read(j[i], out[i], child(place, i));
  } else if constexpr (IsStringMap<T>::value) {
    if (!j.is_object()) fail(place, "an object", j);
    out.clear();
    // A JSON object's keys are already unique: appending keeps the ordered map's load linear,
    // where its operator[] would search the whole list for every key.
    for (auto it = j.begin(); it != j.end(); ++it) {
      if constexpr (std::is_same_v<T, OTOrderedMap<typename T::mapped_type>>) {
        read(it.value(), out.emplace_back(it.key(), typename T::mapped_type{}).second, child(place, it.key()));
      } else {
        read(it.value(), out[it.key()], child(place, it.key()));
      }
    }
  } else {
    static_assert(IsRecord<T>::value, "the JSON mapper reads records with a static Fields()");
    readRecord(j, out, place);
  }
}

template <class T>
engine::Json write(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (IsVector<T>::value) {
    engine::Json array = engine::Json::array();
    for (const auto& item : value) array.push_back(write(item));
    return array;
  } else if constexpr (IsStringMap<T>::value) {
    engine::Json object = engine::Json::object();
    // The map's keys are unique, so each is appended without a search (linear save).
    auto& members = object.template get_ref<engine::Json::object_t&>();
    for (const auto& [key, item] : value) members.emplace_back(key, write(item));
    return object;
  } else if constexpr (IsRecord<T>::value) {
    engine::Json object = engine::Json::object();
    std::apply([&](const auto&... field) { ((object[field.name] = write(value.*(field.member))), ...); },
               T::Fields());
    return object;
  } else {
    return engine::Json(value);
  }
}

}  // namespace json_mapper

class JsonMapper {
 public:
  // One value (a record, a list of records, ...) from parsed JSON.
  template <class T>
  static engine::Result<T> FromJson(const engine::Json& json, std::string_view source) {
    T value{};
    try {
      json_mapper::read(json, value, "");
    } catch (const json_mapper::MappingError& e) {
      return engine::Error{std::string(source) + ": " + (e.place.empty() ? "" : e.place + ": ") + e.reason};
    }
    return value;
  }

  // One value from JSON text; parse errors name the line and column.
  template <class T>
  static engine::Result<T> ToObject(const std::string& text, std::string_view source) {
    auto json = engine::parseJson(text, std::string(source));
    if (!json) return engine::Error{json.error()};
    return FromJson<T>(json.value(), source);
  }

  template <class T>
  static engine::Json ToJsonValue(const T& value) {
    return json_mapper::write(value);
  }

  // Compact JSON text, keys in declaration order.
  template <class T>
  static std::string ToJson(const T& value) {
    return ToJsonValue(value).dump();
  }
};
