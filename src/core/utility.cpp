/*
 * Implements the helpers that need no scene or renderer: plane geometry, colour and time text, and
 * a few queries to the system. They keep no state between calls, and results depend on the
 * arguments or on what the system reports. The angle functions share unsignedAngle, and the text
 * conversions build on twoDigits and hexDigit.
 */
#include "core/utility.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/random.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace {

float unsignedAngle(engine::Vec2 a, engine::Vec2 b) {
  float denominator = std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
  // A vector of zero length has no direction; returning 0 also avoids dividing by zero.
  if (denominator < 1e-15f) return 0;
  float cosine = (a.x * b.x + a.y * b.y) / denominator;
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos would give NaN.
  cosine = cosine < -1 ? -1 : (cosine > 1 ? 1 : cosine);
  return std::acos(cosine) / engine::kDegToRad;
}

std::string twoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool OTUtility::IsChinese() {
  std::string lang = engine::platform::systemLanguage();
  return lang == "zh" || lang == "zh-cn" || lang == "zh-sg" || lang == "zh-hans";
}

int OTUtility::RenederSorting(const OTRenderSortKey& a, const OTRenderSortKey& b) {
  if (a.sortingLayerID != b.sortingLayerID) return a.sortingLayerID < b.sortingLayerID ? -1 : 1;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder ? -1 : 1;
  if (a.z != b.z) return a.z < b.z ? -1 : 1;
  return 0;
}

void OTUtility::RotateSelf(float radians, engine::Vec2& v) {
  float c = std::cos(radians), s = std::sin(radians);
  // Both components are computed before the assignment, so the second still reads the old v.x. A
  // quarter turn takes (1, 0) to (0, 1).
  v = {c * v.x - s * v.y, s * v.x + c * v.y};
}

engine::Vec2 OTUtility::RotatePos(float radians, engine::Vec2 point, engine::Vec2 centre) {
  engine::Vec2 offset = point - centre;
  RotateSelf(radians, offset);
  return centre + offset;
}

bool OTUtility::EqualColor32(const OTColor32& a, const OTColor32& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A directory gives false. With the error_code overload, a failed lookup also gives false instead
// of throwing.
bool OTUtility::isFileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

int OTUtility::GetTimeStamp() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The local wall clock read as if it were UTC: seconds since 1970-01-01 00:00:00 local.
  double seconds = duration<double>(now.time_since_epoch()).count() + static_cast<double>(local.tm_gmtoff);
  return static_cast<int>(std::nearbyint(seconds));  // default rounding: half to even
}

int OTUtility::GetRandomSeed() {
  unsigned char bytes[4] = {0, 0, 0, 0};
  std::size_t got = 0;
  // getrandom may return fewer bytes than asked for, so the loop continues behind those already
  // read.
  while (got < sizeof bytes) {
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  // Shifting gives the same value on any host byte order. A last byte of 0x80 or more makes the
  // result negative.
  std::uint32_t word = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                       static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  return static_cast<int>(word);
}

bool OTUtility::IsWifi() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool local = false;
  for (ifaddrs* it = list; it && !local; it = it->ifa_next) {
    // Loopback is left out because it reaches only this machine. One interface that is up, running
    // and not a carrier link is enough, so a wired one counts too.
    if (!it->ifa_addr || !(it->ifa_flags & IFF_UP) || !(it->ifa_flags & IFF_RUNNING) || (it->ifa_flags & IFF_LOOPBACK))
      continue;
    std::string name = it->ifa_name ? it->ifa_name : "";
    // Mobile carrier links on Linux and Android.
    bool carrier = name.rfind("wwan", 0) == 0 || name.rfind("rmnet", 0) == 0 || name.rfind("ccmni", 0) == 0 ||
                   name.rfind("ppp", 0) == 0;
    local = !carrier;
  }
  freeifaddrs(list);
  return local;
}

float OTUtility::Angle(engine::Vec2 centre, engine::Vec2 first, engine::Vec2 second) {
  return unsignedAngle(first - centre, second - centre);
}

// b is the line's intercept. For p (0, 1), k 1 and q (2, 1), b is 1 and the result is (1, 2). The
// divisor is at least 1; a vertical line has no slope and cannot be passed.
void OTUtility::GetProjectivePoint(engine::Vec2 p, float k, engine::Vec2 q, engine::Vec2& result) {
  float b = p.y - k * p.x;
  result.x = (q.x + (q.y - b) * k) / (k * k + 1);
  result.y = b + k * result.x;
}

float OTUtility::GetTargetAngle(engine::Vec2 current, engine::Vec2 target) {
  float theta = unsignedAngle({0, 1}, target - current);
  // unsignedAngle has no sign, so the side decides it: a target to the right needs a clockwise,
  // negative turn. From (0, 0) to (1, 0) gives -90.
  return current.x < target.x ? -theta : theta;
}

std::string OTUtility::ColorToHex(const engine::Color& color) {
  auto channel = [](float v) { return static_cast<unsigned>(static_cast<int>(std::nearbyint(v * 255.0f))); };
  // Channels are not clamped, so a field can exceed two digits; four of at most eight plus the
  // terminator still fit.
  char text[40];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                channel(color.a));
  return text;
}

std::optional<engine::Color> OTUtility::HexToColor(const std::string& hex) {
  // Text after the eighth digit is ignored, while a leading '#' makes the conversion fail.
  if (hex.size() < 8) return std::nullopt;
  float channels[4];
  for (int i = 0; i < 4; ++i) {
    int high = hexDigit(hex[static_cast<std::size_t>(2 * i)]), low = hexDigit(hex[static_cast<std::size_t>(2 * i + 1)]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string OTUtility::TimeToString(int time, bool isHour) {
  std::string text;
  // Whole days are taken off the hours: 90061 seconds are 25 hours, less 24, giving "01:01:01", or
  // "01:01" without hours.
  if (isHour) text += twoDigits(time / 3600 - (time / 86400) * 24) + ":";
  time %= 3600;
  text += twoDigits(time / 60) + ":";
  text += twoDigits(time % 60);
  return text;
}
