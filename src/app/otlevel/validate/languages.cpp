/*
 * Holds the list of languages and reports which of them a LangTxt object does not fill with a
 * non-empty string; a holder without that object lacks all five.
 */
#include "languages.h"

const char* const kGameLanguages[5] = {"zh-cn", "zh-hk", "jp", "ko", "en"};
const char* const kWriteEveryLanguage =
    "write it in each of zh-cn, zh-hk, jp, ko, en: a player of a missing language reads another";

std::vector<std::string> missingLanguages(const engine::Json& holder) {
  // Static, so that the reference below can bind to a lasting value without a copy.
  static const engine::Json none;
  const engine::Json& langTxt = holder.is_object() && holder.contains("LangTxt") ? holder["LangTxt"] : none;
  std::vector<std::string> missing;
  for (const char* lang : kGameLanguages) {
    bool has = langTxt.is_object() && langTxt.contains(lang) && langTxt[lang].is_string() &&
               !langTxt[lang].get<std::string>().empty();
    if (!has) missing.push_back(std::string("\"") + lang + "\"");
  }
  return missing;
}
