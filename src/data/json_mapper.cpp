/*
 * Builds the error side of the mapper: the wording for a mismatch and the path to the value that
 * caused it.
 */
#include "data/json_mapper.h"

namespace json_mapper {

const char* kindOf(const engine::Json& j) {
  switch (j.type()) {
    case engine::Json::value_t::null: return "null";
    case engine::Json::value_t::boolean: return "a boolean";
    // The parser stores non-negative integers as unsigned, so both kinds share one wording.
    case engine::Json::value_t::number_integer:
    case engine::Json::value_t::number_unsigned: return "an integer";
    case engine::Json::value_t::number_float: return "a number with a fraction";
    case engine::Json::value_t::string: return "a string";
    case engine::Json::value_t::array: return "an array";
    case engine::Json::value_t::object: return "an object";
    default: return "something else";
  }
}

void fail(const std::string& place, const char* expected, const engine::Json& got) {
  // Leaves the whole nested read at once; JsonMapper::FromJson catches it and puts the source name
  // in front.
  throw MappingError{place, std::string("expected ") + expected + ", got " + kindOf(got)};
}

std::string child(const std::string& place, std::string_view key) {
  // The root place is empty and adds no dot: "" with "Order" gives "Order", "[2]" with "Order"
  // gives "[2].Order".
  return place.empty() ? std::string(key) : place + "." + std::string(key);
}

std::string child(const std::string& place, std::size_t index) { return place + "[" + std::to_string(index) + "]"; }

}  // namespace json_mapper
