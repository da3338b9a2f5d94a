#pragma once
// The colours of the hexagon puzzle's pieces. A colour's name is also the name of its piece
// template.
#include <string>

enum class HexagonType { Green = 0, Blue = 1, Pink = 2 };

// "Green", "Blue", "Pink"; a number outside the colours as its digits (it names no template).
inline std::string HexagonTypeName(int type) {
  switch (static_cast<HexagonType>(type)) {
    case HexagonType::Green: return "Green";
    case HexagonType::Blue: return "Blue";
    case HexagonType::Pink: return "Pink";
  }
  return std::to_string(type);
}
