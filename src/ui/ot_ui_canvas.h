#pragma once
// The persistent UI canvas: views opened through the UI manager are parented under it, sorted by
// their order so that a higher order draws over a lower one. It renders through the main camera
// of the current scene, on the sorting layer "OTUILayer" when the project defines it. Created
// once by the director from the template "OTUICanvas". Main thread.
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/object/registry.h"
#include "ui/ot_ui_view.h"

class OTUICanvas : public engine::Behaviour {
 public:
  // The sorting layer the canvas draws on when it exists.
  static inline const std::string OTUICanavsSortingLayer = "OTUILayer";

  // Screen space through a camera, and the two canvas events on the bus.
  void init();

  engine::Canvas* Canvas();
  engine::Camera* Camera();
  // Gives the canvas the camera; a camera it already has changes nothing (the sorting layer is
  // not applied again).
  void Camera(engine::Camera* camera);

  void onAddUICanvas(const std::string& tag, OTEventArgs& args);
  void onRemoveCanvas(const std::string& tag, OTEventArgs& args);

  // The attached views in drawing order (lowest order first).
  std::vector<OTUIBaseView*> Views() const;

  static void reflect(engine::ClassBuilder<OTUICanvas>&) {}

 protected:
  void onDestroy() override;

 private:
  static OTUIBaseView* viewOf(const OTEventArgs& args);

  std::vector<engine::Ref<OTUIBaseView>> m_Views;  // kept sorted by Oder
  engine::Ref<engine::Canvas> m_Canvas;
};
