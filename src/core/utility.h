#pragma once
// The framework's box of small static helpers: geometry, colours, time formatting, random picks.
// Main thread unless a function says otherwise.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/math.h"
#include "engine/platform/platform.h"

namespace engine {
class Renderer;
class SceneObject;
class Texture;
class Transform;
}  // namespace engine

// A colour with 8-bit channels.
struct OTColor32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// What renderers are sorted by: the sorting layer's id, the order inside the layer, world z.
struct OTRenderSortKey {
  int sortingLayerID = 0;
  int sortingOrder = 0;
  float z = 0;
};

class OTUtility {
 public:
  // The system language is Chinese or simplified Chinese (not traditional).
  static bool IsChinese();

  // Comparison for sorting renderers: layer id, then order, then z, all ascending (-1, 0, 1).
  static int RenederSorting(const OTRenderSortKey& a, const OTRenderSortKey& b);
  static int RenederSorting(const engine::Renderer& a, const engine::Renderer& b);

  // Counter-clockwise rotation by `radians`: in place, and of a point about a centre.
  static void RotateSelf(float radians, engine::Vec2& v);
  static engine::Vec2 RotatePos(float radians, engine::Vec2 point, engine::Vec2 centre);

  static bool EqualColor32(const OTColor32& a, const OTColor32& b);
  static bool isFileExists(const std::string& path);
  // Writes the texture as a JPEG of quality 100, creating or truncating the file; false (logged)
  // when it cannot be written.
  static bool SaveJPG(const std::string& path, const engine::Texture& texture);

  // The first root object of the active scene with that name, or nullptr.
  static engine::SceneObject* GetTopObject(const std::string& name);
  // The finger id of the first touch when it began this frame; otherwise -1.
  static int InputDown();
  // Whether the pointer event system has that pointer over a UI object.
  static bool IsPointerOverObject(int fingerId);
  // Destroys every child object (end of frame), from the last to the first.
  static void DestroyChildren(engine::Transform* transform);
  // Local position 0, no rotation, scale 1.
  static void ResetLocalTransform(engine::Transform* transform);

  // Whole seconds from 1970-01-01 00:00:00 to the current local date-time, rounded half to even.
  static int GetTimeStamp();
  // Four bytes of the system's cryptographic random source, read as a little-endian int.
  static int GetRandomSeed();
  // The machine reaches a network through a local interface (not only a mobile carrier's).
  static bool IsWifi();

  // Unsigned angle in degrees between first - centre and second - centre.
  static float Angle(engine::Vec2 centre, engine::Vec2 first, engine::Vec2 second);
  // Foot of the perpendicular from q onto the line through p with slope k.
  static void GetProjectivePoint(engine::Vec2 p, float k, engine::Vec2 q, engine::Vec2& result);
  // Rotation about z, in degrees, that turns the up vector towards target - current.
  static float GetTargetAngle(engine::Vec2 current, engine::Vec2 target);

  // "RRGGBBAA", each channel x 255 rounded half to even, upper-case hexadecimal.
  static std::string ColorToHex(const engine::Color& color);
  // The reverse; nullopt when the text does not start with eight hexadecimal digits.
  static std::optional<engine::Color> HexToColor(const std::string& hex);

  // "hh:mm:ss" (hours within the day) or "mm:ss" (hours dropped, not folded into the minutes).
  static std::string TimeToString(int time, bool isHour);

  static int Abs(int value) { return value < 0 ? -value : value; }
  static bool IsOdd(int value) { return (value & 1) != 0; }

  // An element at a uniformly random index; nullopt for an empty list.
  template <class T>
  static std::optional<T> GetRandomItemFromList(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return list[randomIndex(list.size())];
  }
  // As GetRandomItemFromList, and removes the element from the list.
  template <class T>
  static std::optional<T> GetRandomItemFromListDelete(std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    auto index = randomIndex(list.size());
    T item = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
  }

 private:
  static std::size_t randomIndex(std::size_t count) {
    return static_cast<std::size_t>(engine::platform::randomInt(0, static_cast<int>(count)));
  }
};
