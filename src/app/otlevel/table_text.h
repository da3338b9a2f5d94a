#pragma once
// Edits of the authors' table files (Configs/*.json, one record a line) that keep their layout
// and comments: a record appended as one more line, a field of one record changed in place.
#include <string>

#include "engine/platform/json.h"
#include "engine/platform/result.h"

// A record on one line, as the tables write them: {"ID": "s3", "Order": 2}.
std::string oneLine(const engine::Json& value);
// Appends `record` as the last element of the table's array.
engine::Status appendRecord(std::string& table, const engine::Json& record, const std::string& file);
// Sets `field` (a string field) of the record whose "ID" is `id` to `value`.
engine::Status setRecordField(std::string& table, const std::string& id, const std::string& field,
                              const std::string& value, const std::string& file);
