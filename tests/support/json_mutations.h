#pragma once
// What the damaged-content tests replace a JSON document's values with: every place in it, and
// one value of each JSON type (the numbers ones an int or a float cannot hold, and a fraction).
#include <nlohmann/json.hpp>
#include <vector>

namespace json_mutations {

// The place of every value under `at`, depth first; `at` itself is left out. Json is either
// nlohmann::json or the engine's key-ordered kind.
template <class Json>
void collectPointers(const Json& j, const typename Json::json_pointer& at, std::vector<typename Json::json_pointer>& out) {
  if (j.is_object())
    for (auto it = j.begin(); it != j.end(); ++it) {
      out.push_back(at / it.key());
      collectPointers(it.value(), at / it.key(), out);
    }
  else if (j.is_array())
    for (std::size_t i = 0; i < j.size(); ++i) {
      out.push_back(at / i);
      collectPointers(j[i], at / i, out);
    }
}

template <class Json>
std::vector<Json> replacements() {
  return {Json(nullptr), Json(true), Json(4294967297LL), Json(-1e300), Json(2.5), Json("x"), Json::array({1}), Json::object()};
}

}  // namespace json_mutations
