#include "sdk/plugin/ot_plugin_sdk_utils.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

OTScreenPoint OTPluginSDKUtils::GetCustomBannerPosition(engine::Vec2 worldPos, const engine::Camera* camera) {
  engine::Vec2 p = worldPos;
  if (camera) {
    engine::Vec3 s = camera->worldToScreenPoint({worldPos.x, worldPos.y, 0});
    p = {s.x, s.y};
  }
  // Screen points count y from the bottom, the native side from the top.
  return {static_cast<int>(p.x), static_cast<int>(static_cast<float>(engine::Screen::height()) - p.y)};
}
