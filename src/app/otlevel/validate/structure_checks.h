#pragma once
// Each content file on its own: against its JSON Schema, and built through the class registry
// the way the game builds it (classes, fields, actions, references, resource paths).
#include "content_tree.h"
#include "schema_check.h"

Findings checkScene(const ContentFile& scene, const SchemaSet& schemas, const std::string& root);
Findings checkTemplate(const ContentFile& tmpl, const SchemaSet& schemas, const std::string& root);
Findings checkClip(const ContentFile& clip, const SchemaSet& schemas, const std::string& root);
Findings checkAtlas(const ContentFile& atlas, const SchemaSet& schemas, const std::string& root);
