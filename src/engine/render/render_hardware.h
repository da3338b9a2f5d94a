#pragma once
// Whether the machine has a GPU driver to draw a window with. Without one, SDL's accelerated
// renderers run on a software OpenGL driver, far bigger and slower than its software renderer.
namespace engine {

// Linux: a DRM device (/dev/dri/card* or renderD*) exists. Elsewhere: assumed true.
bool hasGpuDriver();

}  // namespace engine
