/*
 * Saves a device's last frame as a PNG file, passing on read and write failures with the file name
 * in front.
 */
#include "engine/render/render_device.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

Status writeScreenshot(RenderDevice& device, const std::string& file) {
  auto pixels = device.readPixels();
  if (!pixels) return Error{file + ": " + pixels.error()};
  int rc = IMG_SavePNG(pixels.value(), file.c_str());
  // The surface is owned here, so it is freed before the result is examined and a failed save does
  // not leak it.
  SDL_FreeSurface(pixels.value());
  if (rc != 0) return Error{file + ": cannot write the screenshot: " + IMG_GetError()};
  return Status::success();
}

}  // namespace engine
