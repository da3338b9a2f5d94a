/*
 * Text records tied to levels by LevelID, and their two tables. Both record types pick their text
 * through OTLangText, so they share one fallback order.
 */
#pragma once
// Hints ("Configs/TipCfg") and answer pages ("Configs/AnswerCfg") of the levels, with texts per
// language code.
#include <map>
#include <string>

#include "data/cfg_templates.h"

// The text for a language code, else the "en" text, else "".
std::string OTLangText(const std::map<std::string, std::string>& texts, const std::string& lang);

class TipVo : public ITabItemWith1Key<int> {
 public:
  int LevelID = 0;
  // Language code to text: with only "en" and "fr" present, asking for "de" gives the "en" text.
  std::map<std::string, std::string> LangTxt;

  int GetKey1() const override { return LevelID; }
  std::string GetLang(const std::string& lang) const { return OTLangText(LangTxt, lang); }

  static constexpr auto Fields() {
    return std::make_tuple(OTFieldOf("LevelID", &TipVo::LevelID), OTFieldOf("LangTxt", &TipVo::LangTxt));
  }
};

class AnswerVo : public ITabItemWith1Key<int> {
 public:
  int LevelID = 0;
  std::string TipImg;
  std::map<std::string, std::string> LangTxt;

  int GetKey1() const override { return LevelID; }
  std::string GetLang(const std::string& lang) const { return OTLangText(LangTxt, lang); }

  static constexpr auto Fields() {
    return std::make_tuple(OTFieldOf("LevelID", &AnswerVo::LevelID), OTFieldOf("TipImg", &AnswerVo::TipImg),
                           OTFieldOf("LangTxt", &AnswerVo::LangTxt));
  }
};

// One hint record per level: a second record with the same LevelID is logged and dropped.
class TipVoCfgMgr : public CCfg1KeyMgrTemplate<TipVoCfgMgr, int, TipVo> {};
// Grouped, not unique: a level may have several answer records, and GetGroup returns them in the
// order of the text.
class AnswerVoCfgMgr : public CCfg1GroupMgrTemplate<AnswerVoCfgMgr, int, AnswerVo> {};
