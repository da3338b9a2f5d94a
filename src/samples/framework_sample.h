#pragma once
// The framework's sample launch class and the pieces of its sample scene "FrameworkSample": a
// door that opens a panel through the UI manager when tapped, a panel whose close button and
// the back key hide it again, a bell that asks through a native dialog, and a sign that sleeps
// while the application is in the background. It shows the director, the UI manager, the input
// module and the pointer listeners running in the real frame.
#include "core/director/ot_launch_app.h"
#include "engine/object/component.h"
#include "engine/pointer/event_data.h"
#include "ui/ot_ui_view.h"

class FrameworkSampleLaunch : public OTLaunchApp {
 public:
  static constexpr int SamplePanelId = 100;
  static inline const char* const SampleScene = "FrameworkSample";

  // Registers the sample panel's controller and the back-key handler, once. The sample scene
  // calls it too, so the sample works whichever launch class the configuration names.
  static void InstallSample();
  // InstallSample, then loads the sample scene.
  void StartUp() override;
};

// The sample panel's view.
class FrameworkSamplePanel : public OTUIBaseView {
 public:
  static void reflect(engine::ClassBuilder<FrameworkSamplePanel>&) {}
};

// Opens the sample panel when its object is tapped.
class FrameworkSampleDoor : public engine::Behaviour {
 public:
  static void reflect(engine::ClassBuilder<FrameworkSampleDoor>&) {}

 protected:
  void awake() override { FrameworkSampleLaunch::InstallSample(); }
  void onEnable() override;
  void onDisable() override;

 private:
  void onClick(engine::SceneObject* go, engine::PointerEventData& eventData);
};

// A bell that asks through a native dialog whether to ring; "Ring" shows its child "Rung".
class FrameworkSampleBell : public engine::Behaviour {
 public:
  static void reflect(engine::ClassBuilder<FrameworkSampleBell>&) {}

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void onClick(engine::SceneObject* go, engine::PointerEventData& eventData);
};

// Shows its child "Asleep" while the application is in the background, as the director's two
// tags report it.
class FrameworkSampleSleepSign : public engine::Behaviour {
 public:
  static void reflect(engine::ClassBuilder<FrameworkSampleSleepSign>&) {}

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void showAsleep(bool asleep);
};
