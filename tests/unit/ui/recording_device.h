#pragma once
// A render device that keeps what it is asked to draw, for tests of things that draw.
#include <vector>

#include "engine/render/render_device.h"

namespace uitest {

class RecordingDevice : public engine::RenderDevice {
 public:
  RecordingDevice(int w, int h) : w_(w), h_(h) {}
  struct Mesh {
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
  };
  std::vector<Mesh> meshes;

  const char* name() const override { return "recording"; }
  bool drawsPixels() const override { return true; }
  int width() const override { return w_; }
  int height() const override { return h_; }
  void beginFrame() override {}
  void setClipRect(engine::Rect) override {}
  void clear(engine::Color) override {}
  void drawMesh(const engine::Texture*, std::span<const engine::Vertex> v, std::span<const int> i,
                engine::BlendMode) override {
    meshes.push_back({{v.begin(), v.end()}, {i.begin(), i.end()}});
  }
  void endFrame() override {}
  engine::Result<SDL_Surface*> readPixels() override { return engine::Error{"not kept"}; }

 private:
  int w_, h_;
};

}  // namespace uitest
