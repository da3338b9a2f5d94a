#pragma once
// A text written in a screen's template in several languages: when it wakes up it puts the text
// for the device's language (else the English one) into the Text of its object. Main thread.
#include <map>
#include <string>

#include "engine/object/component.h"
#include "engine/object/registry.h"

class BNLangText : public engine::Behaviour {
 public:
  // Language code ("en", "zh-cn", "zh-hk", ...) -> text.
  std::map<std::string, std::string> LangTxt;

  static void reflect(engine::ClassBuilder<BNLangText>& b) { b.field("LangTxt", &BNLangText::LangTxt); }

 protected:
  void awake() override;
};
