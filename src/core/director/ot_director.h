#pragma once
// The framework's application object. OTDirector::Initialize runs once before the first scene
// loads (installDirector() registers it as the engine's boot hook): it builds the persistent
// hidden root object (OTDirectorGo, the pointer event system and OTInputModule), loads the
// engine configuration, creates the event bus, the scheduler and the audio manager, fits the
// screen to the design resolution, creates the UI canvas and finally runs the launch class's
// StartUp(). From then on OTDirectorGo does the framework's end-of-frame work in its late update
// and the director prepares the main camera of every newly active scene.
// Main thread, except adding and removing handlers, which any thread may do.
#include <memory>
#include <stdexcept>
#include <string>

#include "core/event_tag.h"

#include "core/delegate.h"
#include "core/director/ot_engine_config.h"
#include "core/director/ot_handler_list.h"
#include "core/director/ot_launch_app.h"
#include "core/director/ot_screen_adaptation.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/platform/result.h"
#include "engine/render/camera.h"
#include "engine/runtime/routine.h"
#include "engine/scene/scene_manager.h"

class OTDirector;
class OTInputModule;
class OTUICanvas;

// The error of a boot that cannot go on (no configuration, no launch class).
class OTNullReferenceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using SceneIsReadyHandle = OTDelegate<void()>;
using EscapeButtonHandle = OTDelegate<void()>;

// The behaviour on the director's root object: the end-of-frame work and the application's
// pause, resume and quit.
class OTDirectorGo : public engine::Behaviour {
 public:
  OTDirector* m_Director = nullptr;

  // In this order: the event bus's purge, one scheduler pass with the frame time, the audio
  // manager's clean-up, the back key.
  void lateUpdate() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

  static void reflect(engine::ClassBuilder<OTDirectorGo>&) {}
};

class OTDirector {
 public:
  static inline const OTEventTag Application_EnterBackground{"Application_EnterBackground"};
  static inline const OTEventTag Application_EnterForeground{"Application_EnterForeground"};
  // For listeners; the director never posts it (quitting posts Application_EnterBackground).
  static inline const OTEventTag Application_Exite{"Application_Exite"};

  static inline const std::string MissingEngineConfigMessage = "Resources文件夹下没有引擎配置文件!";
  static inline const std::string MissingLaunchClassMessage = "你没有设置游戏启动类!";

  // The boot. Throws OTNullReferenceException when the configuration is missing (nothing but
  // the root object exists then) or the launch class cannot be created or is no OTLaunchApp
  // (the singletons and the UI canvas stay). A second call is refused (logged).
  static void Initialize();
  // The director, nullptr before Initialize.
  static OTDirector* SP() { return s_director.get(); }
  // Destroys the director, its root object and the UI canvas, and forgets the scene-ready and
  // back-key handlers (tests and uninstallDirector).
  static void Shutdown();

  // Called after each scene change once the main camera is prepared, in the order added.
  static void AddSceneIsReadyMethod(const SceneIsReadyHandle& h) { s_sceneIsReady.Add(h); }
  static void RemoveSceneIsReadyMethod(const SceneIsReadyHandle& h) { s_sceneIsReady.Remove(h); }
  // Called when the back key goes down, in the order added.
  static void AddEscapeButtonMethod(const EscapeButtonHandle& h) { s_escapeButton.Add(h); }
  static void RemoveEscapeButtonMethod(const EscapeButtonHandle& h) { s_escapeButton.Remove(h); }
  static const OTHandlerList<SceneIsReadyHandle>& SceneIsReadyMethod() { return s_sceneIsReady; }
  static const OTHandlerList<EscapeButtonHandle>& EscapeButtonMethod() { return s_escapeButton; }

  // Loads the scene in single mode (next frame); the change comes back through the scene-changed
  // handling.
  void LoadScene(const std::string& sceneName);
  // Routines on the root object survive scene changes.
  engine::RoutineHandle StartRoutine(engine::Routine routine, const std::string& methodName = "");
  void StopRoutine(engine::RoutineHandle routine);
  void StopRoutine(const std::string& methodName);

  const OTEngineConfig& EngineConfig() const { return m_EngineConfig; }
  float MatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
  float UIScale() const { return m_UIScale; }
  float CameraSize() const { return m_CameraSize; }
  engine::Camera* MainCamera() const { return m_MainCamera.get(); }
  ::OTInputModule* OTInputModule() const;
  ::OTUICanvas* UICanvas() const;
  const engine::SceneInfo& CurScene() const { return m_curScene; }
  engine::SceneObject* Root() const;
  // The launch object created at boot (nullptr when the boot stopped before it).
  OTLaunchApp* LaunchApp() const { return dynamic_cast<OTLaunchApp*>(m_launch.get()); }

  // The back-key test of the end of the frame.
  void checkEscapeButton();

  ~OTDirector();

 private:
  OTDirector();
  void _init();
  void _loadEngineConfig();
  void _calculateScreenAdaptation();
  void _createUICanvas();
  void _createLaunchApp();
  void _onActiveSceneChanged(const engine::SceneInfo& previous, const engine::SceneInfo& next);

  static inline std::unique_ptr<OTDirector> s_director;
  static inline OTHandlerList<SceneIsReadyHandle> s_sceneIsReady;
  static inline OTHandlerList<EscapeButtonHandle> s_escapeButton;

  engine::Ref<OTDirectorGo> m_Root;
  engine::Ref<engine::Camera> m_MainCamera;
  OTEngineConfig m_EngineConfig;
  float m_MatchWidthOrHeight = 0;
  float m_CameraSize = 5.68f;
  float m_UIScale = 1;
  engine::SceneInfo m_curScene;
  engine::Ref<::OTInputModule> m_OTInputModule;
  engine::Ref<::OTUICanvas> m_OTUICanvas;
  std::unique_ptr<engine::Object> m_launch;
  int m_sceneChangedId = 0;
};

// Registers OTDirector::Initialize as the engine's boot hook; a boot error is logged. The
// player calls it once at start-up, before the boot hooks run; again before they run is harmless.
engine::Status installDirector();
// Forgets the boot hook if it has not run, else shuts the director down; nothing when not
// installed.
void uninstallDirector();
// Why the last boot stopped ("" when it did not): a host that goes on after a stopped boot
// would run a game with no director, so it checks this and fails the run.
const std::string& directorBootError();
