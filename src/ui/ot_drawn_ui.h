#pragma once
// Small builders for UI drawn in code rather than loaded from templates (the simulated
// platform's dialogs and ads): UI objects laid out by anchors, and plain texts. Main thread.
#include <string>

#include "engine/canvas/text.h"
#include "engine/object/scene_object.h"
#include "engine/platform/math.h"

// A new UI object under `parent` with the given anchors, anchored position and size.
engine::SceneObject* OTDrawnChild(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchorMin,
                                  engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size);
// A new UI object that fills `parent`.
engine::SceneObject* OTDrawnStretched(engine::SceneObject* parent, const std::string& name);
// A text that takes no taps, centred unless told otherwise.
engine::Text* OTDrawnText(engine::SceneObject* o, const std::string& text, int size, engine::Color color,
                          engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A hidden, persistent screen-space canvas drawn over the game's canvases (by `sortingOrder`)
// that takes taps, scaled against the game's portrait design resolution of 640 x 1136.
engine::SceneObject* OTDrawnOverlayRoot(const std::string& name, int sortingOrder);
