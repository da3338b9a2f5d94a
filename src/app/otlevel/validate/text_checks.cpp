/*
 * Walks the JSON of the scenes, then of the templates, and reports each BNLangText that lacks a
 * language. The path grows with each step down, so a finding points at the LangTxt of the very
 * component.
 */
#include "text_checks.h"

#include "languages.h"

namespace {

using engine::Json;

// Every BNLangText anywhere below j (components of objects at any depth).
void findTexts(const Json& j, const ContentFile& file, const std::string& path, int depth, Findings& out) {
  // Bounds the recursion, so extremely deep nesting cannot exhaust the stack; anything below this
  // depth is not looked at.
  if (depth > 256) return;
  if (j.is_object()) {
    if (j.contains("type") && j["type"] == "BNLangText") {
      std::vector<std::string> missing = missingLanguages(j);
      if (!missing.empty()) {
        // The English text is quoted to help find the component; without it the message reads just
        // "the text has no ...".
        const bool named = j.contains("LangTxt") && j["LangTxt"].is_object() && j["LangTxt"].contains("en");
        std::string shown = named ? " " + cellText(j["LangTxt"]["en"]) : "";
        out.push_back({file.rel, pointerJoin(path, "LangTxt"), "the text" + shown + " has no " + listOf(missing) + " version",
                       kWriteEveryLanguage});
      }
    }
    for (auto it = j.begin(); it != j.end(); ++it) findTexts(it.value(), file, pointerJoin(path, it.key()), depth + 1, out);
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i) findTexts(j[i], file, pointerJoin(path, std::to_string(i)), depth + 1, out);
  }
}

}  // namespace

Findings checkLanguageTexts(const ContentTree& tree) {
  Findings out;
  for (const auto* files : {&tree.scenes, &tree.templates})
    for (const ContentFile& f : *files) findTexts(f.json, f, "", 0, out);
  return out;
}
