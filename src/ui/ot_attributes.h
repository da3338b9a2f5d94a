#pragma once
// Editor annotations on fields. They change nothing at run time; tools read them to show a label
// or to keep a number above a minimum.
#include <string>

namespace Oltra::Attribute {

// The field's value may not go below `min`.
struct OTMinAttribute {
  float min = 0;
};

// The name tools show for the field.
struct OTFieldLabelAttribute {
  std::string label;
};

}  // namespace Oltra::Attribute
