/*
 * Checks JSON values against a set of schema files, as far as visit reads the JSON Schema
 * keywords. load fills schemas_ by file name and must come before check, which starts visit at the
 * root of the named schema. visit calls itself for nested values and referenced schemas, and
 * visitAlternatives runs it into separate lists to judge anyOf and oneOf. The path grows by one
 * pointer step per nested value, so a finding names the exact place.
 */
#include "schema_check.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;
using engine::Json;

namespace {

// The JSON Schema type name of a value; integers are numbers too (see typeMatches).
std::string typeOf(const Json& v) {
  if (v.is_null()) return "null";
  if (v.is_boolean()) return "boolean";
  if (v.is_number_integer()) return "integer";
  if (v.is_number()) return "number";
  if (v.is_string()) return "string";
  if (v.is_array()) return "array";
  return "object";
}

// 3 and 3.0 each fit both number and integer, while 3.5 fits only number.
bool typeMatches(const Json& v, const std::string& type) {
  std::string actual = typeOf(v);
  return actual == type || (type == "number" && actual == "integer") ||
         (type == "integer" && v.is_number_float() && std::trunc(v.get<double>()) == v.get<double>());
}

bool typesMatch(const Json& v, const Json& type) {
  if (type.is_string()) return typeMatches(v, type.get<std::string>());
  if (type.is_array())
    return std::any_of(type.begin(), type.end(), [&v](const Json& t) { return t.is_string() && typeMatches(v, t.get<std::string>()); });
  return true;
}

std::string describe(const Json& v) {
  std::string text = v.dump();
  // A text of size 41 is cut to 37 plus three dots, 40 in all; one of size 40 stays whole.
  return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

}  // namespace

Findings SchemaSet::load(const std::string& dir) {
  Findings out;
  std::error_code ec;
  // A missing folder raises no error here: no schema is loaded, and check then reports the name it
  // cannot find.
  for (auto& entry : fs::directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    if (!name.ends_with(".schema.json")) continue;
    auto json = engine::loadJsonFile(entry.path().string());
    if (!json) out.push_back({"schema/" + name, "", json.error(), "mend the schema's JSON"});
    else schemas_[name] = std::move(json).value();
  }
  return out;
}

Findings SchemaSet::check(const Json& value, const std::string& name, const std::string& file) const {
  Findings out;
  auto it = schemas_.find(name);
  if (it == schemas_.end()) return {{file, "", "no schema " + name + " to check the file against", "restore assets/schema/" + name}};
  visit(value, it->second, name, "", out, file, 0);
  return out;
}

SchemaSet::Target SchemaSet::resolve(const std::string& ref, const std::string& fromFile) const {
  auto hash = ref.find('#');
  // A ref of "#/a" stays in fromFile, "b.schema.json#/a" moves to that file, and one without #
  // names a whole file and leaves the pointer empty.
  std::string fileName = hash == 0 ? fromFile : ref.substr(0, hash);
  std::string pointer = hash == std::string::npos ? "" : ref.substr(hash + 1);
  auto it = schemas_.find(fileName);
  if (it == schemas_.end()) return {};
  // The pointer's constructor throws on malformed text and at() on a place that does not exist;
  // either way the empty target makes visit report the $ref.
  try {
    const Json& node = pointer.empty() ? it->second : it->second.at(Json::json_pointer(pointer));
    return {&node, fileName};
  } catch (const Json::exception&) {
    return {};
  }
}

void SchemaSet::visit(const Json& value, const Json& schema, const std::string& schemaFile, const std::string& path,
                      Findings& out, const std::string& file, int depth) const {
  // A schema that is not an object, such as true, accepts the value. The depth limit ends schemas
  // that refer to themselves, and does so without a finding.
  if (!schema.is_object() || depth > 64) return;
  if (schema.contains("$ref")) {
    Target target = resolve(schema["$ref"].get<std::string>(), schemaFile);
    if (!target.schema) {
      out.push_back({file, path, "the schema's $ref " + schema["$ref"].dump() + " leads nowhere", "mend assets/schema/" + schemaFile});
      return;
    }
    // Passes on target.file, because a # reference inside the target counts from the file it
    // stands in. There is no return afterwards, so keywords beside $ref are checked as well.
    visit(value, *target.schema, target.file, path, out, file, depth + 1);
  }
  if (schema.contains("type") && !typesMatch(value, schema["type"])) {
    out.push_back({file, path, "is " + typeOf(value) + " " + describe(value) + ", expected " +
                                   (schema["type"].is_string() ? schema["type"].get<std::string>() : schema["type"].dump()),
                   "write a value of the expected type"});
    return;  // the keywords below presume the type
  }
  if (schema.contains("const") && value != schema["const"]) {
    out.push_back({file, path, "is " + describe(value) + ", expected " + schema["const"].dump(), "use " + schema["const"].dump()});
  }
  if (schema.contains("enum") && schema["enum"].is_array() &&
      std::find(schema["enum"].begin(), schema["enum"].end(), value) == schema["enum"].end()) {
    std::vector<std::string> allowed;
    for (auto& e : schema["enum"]) allowed.push_back(e.dump());
    out.push_back({file, path, describe(value) + " is not an allowed value", "use one of " + listOf(allowed)});
  }
  if (value.is_string()) {
    if (schema.contains("minLength") && value.get<std::string>().size() < schema["minLength"].get<std::size_t>())
      out.push_back({file, path, "is an empty or too short string", "write at least " + schema["minLength"].dump() + " characters"});
  }
  if (value.is_number() && schema.contains("minimum") && value.get<double>() < schema["minimum"].get<double>())
    out.push_back({file, path, "is " + describe(value) + ", below the least allowed " + schema["minimum"].dump(),
                   "use " + schema["minimum"].dump() + " or more"});
  if (value.is_array()) {
    if (schema.contains("minItems") && value.size() < schema["minItems"].get<std::size_t>())
      out.push_back({file, path, "holds " + std::to_string(value.size()) + " entries, fewer than " + schema["minItems"].dump(),
                     "add entries"});
    if (schema.contains("items"))
      for (std::size_t i = 0; i < value.size(); ++i)
        visit(value[i], schema["items"], schemaFile, pointerJoin(path, std::to_string(i)), out, file, depth + 1);
  }
  if (value.is_object()) {
    // Checked ahead of the nested values, so a form that lacks a key has a finding at this path
    // before those from below; visitAlternatives looks at the first finding to rank forms.
    if (schema.contains("required"))
      for (auto& key : schema["required"])
        if (!value.contains(key.get<std::string>()))
          out.push_back({file, path, "lacks the required \"" + key.get<std::string>() + "\"", "add \"" + key.get<std::string>() + "\""});
    const Json* props = schema.contains("properties") ? &schema["properties"] : nullptr;
    for (auto it = value.begin(); it != value.end(); ++it) {
      std::string at = pointerJoin(path, it.key());
      if (props && props->contains(it.key())) {
        visit(it.value(), (*props)[it.key()], schemaFile, at, out, file, depth + 1);
      } else if (schema.contains("additionalProperties")) {
        // Reached only for keys that properties does not list. false forbids them, a schema checks
        // their values, and true is let through by the first test of visit; without the keyword
        // such keys pass.
        const Json& extra = schema["additionalProperties"];
        if (extra.is_boolean() && !extra.get<bool>()) {
          std::vector<std::string> known;
          if (props)
            for (auto p = props->begin(); p != props->end(); ++p) known.push_back(p.key());
          out.push_back({file, at, "unknown key \"" + it.key() + "\"", "remove it or use one of " + listOf(known)});
        } else {
          visit(it.value(), extra, schemaFile, at, out, file, depth + 1);
        }
      }
    }
  }
  // Each part is checked alone and knows only its own properties, so additionalProperties false in
  // one part also rejects keys that another part declares.
  if (schema.contains("allOf"))
    for (auto& part : schema["allOf"]) visit(value, part, schemaFile, path, out, file, depth + 1);
  if (schema.contains("anyOf")) visitAlternatives(value, schema["anyOf"], false, schemaFile, path, out, file, depth);
  if (schema.contains("oneOf")) visitAlternatives(value, schema["oneOf"], true, schemaFile, path, out, file, depth);
}

void SchemaSet::visitAlternatives(const Json& value, const Json& options, bool exactlyOne, const std::string& schemaFile,
                                  const std::string& path, Findings& out, const std::string& file, int depth) const {
  std::vector<Findings> results;
  std::size_t passed = 0;
  for (auto& option : options) {
    // A list of its own for each form keeps the failures of one form out of the result when
    // another fits.
    Findings f;
    visit(value, option, schemaFile, path, f, file, depth + 1);
    passed += f.empty() ? 1 : 0;
    results.push_back(std::move(f));
  }
  // One match satisfies both keywords; two or more satisfy anyOf but not oneOf.
  if (passed == 1 || (passed > 1 && !exactlyOne)) return;
  if (passed > 1) {
    out.push_back({file, path, "matches more than one of the allowed forms", "write the value in one form only"});
    return;
  }
  // When one form failed only deep inside (not on its type), its findings are the useful ones.
  const Findings* closest = nullptr;
  // A form whose first finding lies at the value itself, such as a wrong type or a missing
  // required key, is passed over. Among the others the shortest list wins, and the earlier form on
  // a tie: given one finding at /a, two below /a and one below /a, the third form's finding is
  // copied.
  for (auto& f : results)
    if (!f.empty() && f.front().path != path && (!closest || f.size() < closest->size())) closest = &f;
  if (closest) out.insert(out.end(), closest->begin(), closest->end());
  else out.push_back({file, path, describe(value) + " matches none of the allowed forms", "see the schema's description of this key"});
}
