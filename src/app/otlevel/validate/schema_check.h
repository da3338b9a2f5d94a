#pragma once
// A small JSON Schema checker for content files, over the subset our schemas in assets/schema/
// use: type, enum, const, required, properties, additionalProperties, items, minItems,
// minLength, minimum, anyOf, oneOf, allOf and $ref (inside a schema or to a sibling file).
#include <map>
#include <string>

#include "engine/platform/json.h"
#include "finding.h"

class SchemaSet {
 public:
  // Reads every *.schema.json of dir. A schema that does not parse is a finding.
  Findings load(const std::string& dir);
  // What in `value` (read from `file`) breaks the schema file `name` ("scene.schema.json").
  Findings check(const engine::Json& value, const std::string& name, const std::string& file) const;

 private:
  struct Target {
    const engine::Json* schema = nullptr;
    std::string file;  // the schema file the node belongs to, for its own relative $refs
  };
  Target resolve(const std::string& ref, const std::string& fromFile) const;
  void visit(const engine::Json& value, const engine::Json& schema, const std::string& schemaFile,
             const std::string& path, Findings& out, const std::string& file, int depth) const;
  void visitAlternatives(const engine::Json& value, const engine::Json& options, bool exactlyOne,
                         const std::string& schemaFile, const std::string& path, Findings& out,
                         const std::string& file, int depth) const;

  std::map<std::string, engine::Json> schemas_;
};
