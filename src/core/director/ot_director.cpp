/*
 * Boots the framework from a frame-loop hook and then drives it every frame. The constructor
 * builds the root object and _init() runs the remaining steps in a fixed order, with the
 * configuration first because later steps read it and the launch class last. Afterwards the root's
 * late update does the recurring work, while each change of active scene sets up the camera and
 * then calls the scene-ready handlers. The handler lists are static, so handlers can be added
 * before a director exists.
 */
#include "core/director/ot_director.h"

#include "core/director/ot_director_audio.h"
#include "core/event_manager.h"
#include "core/schedule.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/pointer/event_system.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"
#include "engine/scene/object_loader.h"
#include "ui/ot_2d_raycaster.h"
#include "ui/ot_input_module.h"
#include "ui/ot_ui_adaptation.h"
#include "ui/ot_ui_canvas.h"

namespace {
constexpr int kMainCameraRayIntersections = 32;
const char* const kUICanvasTemplate = "OTUICanvas";
}  // namespace

// ---- OTDirectorGo --------------------------------------------------------------------------

void OTDirectorGo::lateUpdate() {
  OTEventManager::SP().Update();
  OTSchedule::SP().Update(engine::Time::deltaTime());
  OTDirectorUpdateAudioManager();
  if (m_Director) m_Director->checkEscapeButton();
}

void OTDirectorGo::onApplicationPause(bool paused) {
  // The pause flag alone is not enough: paused = true while the application still has focus posts
  // neither event.
  const bool focused = engine::Input::applicationFocused();
  // Only the two consistent combinations mean a change of foreground.
  if (!paused && focused)
    OTEventManager::SP().ExecuteEvent(OTDirector::Application_EnterForeground);
  else if (paused && !focused)
    OTEventManager::SP().ExecuteEvent(OTDirector::Application_EnterBackground);
}

void OTDirectorGo::onApplicationQuit() { OTEventManager::SP().ExecuteEvent(OTDirector::Application_EnterBackground); }

// ---- OTDirector ----------------------------------------------------------------------------

OTDirector::OTDirector() {
  engine::SceneObject* go = engine::World::get().createObject("OTDirectorGo");
  m_Root = go->addComponent<OTDirectorGo>();
  m_Root->m_Director = this;
  // The input module works for the event system on its own object.
  go->addComponent<engine::EventSystem>();
  m_OTInputModule = go->addComponent<::OTInputModule>();
  go->setHidden(true);
  go->setPersistent();
}

OTDirector::~OTDirector() {
  // The subscription's callback captured this, so it ends before anything is torn down. An id of 0
  // means the boot stopped before subscribing.
  if (m_sceneChangedId) engine::SceneManager::unsubscribeActiveSceneChanged(m_sceneChangedId);
  if (m_OTUICanvas) engine::destroyImmediate(m_OTUICanvas->sceneObject());
  if (m_Root) {
    // Cut before the root goes, so the behaviour never holds a pointer to a destroyed director.
    m_Root->m_Director = nullptr;
    engine::destroyImmediate(m_Root->sceneObject());
  }
}

void OTDirector::Initialize() {
  if (s_director) {
    engine::log::error("OTDirector: Initialize runs once; this call is ignored");
    return;
  }
  // Stored before _init() runs, so SP() already answers while the launch class starts up. When
  // _init() throws, the partly built director stays here and another Initialize() is refused until
  // Shutdown().
  s_director.reset(new OTDirector());
  s_director->_init();
}

void OTDirector::Shutdown() {
  s_director.reset();
  // The adaptation source holds copies of the values and would go on answering with them after the
  // director is gone. The handler lists are static too, so resetting the director does not empty
  // them.
  OTSetUIAdaptationSource(nullptr);
  s_sceneIsReady.Clear();
  s_escapeButton.Clear();
}

void OTDirector::_init() {
  _loadEngineConfig();
  OTEventManager::SP();
  OTSchedule::SP();
  OTDirectorCreateAudioManager(Root());
  m_sceneChangedId = engine::SceneManager::subscribeActiveSceneChanged(
      [this](const engine::SceneInfo& previous, const engine::SceneInfo& next) { _onActiveSceneChanged(previous, next); });
  // Has to come before the canvas is built, because the canvas takes its match value from the
  // source installed here.
  _calculateScreenAdaptation();
  _createUICanvas();
  _createLaunchApp();
}

void OTDirector::_loadEngineConfig() {
  bool missing = false;
  auto config = OTEngineConfig::Load(OTEngineConfig::OTEngineConfigFileName, missing);
  if (!config) {
    // A record that is there but cannot be read stops the boot like a missing one, after
    // saying what is wrong with it.
    if (!missing) engine::log::error("OTDirector: " + config.error());
    // Thrown before the event bus, audio manager and canvas steps of _init(), so none of them has
    // run when the boot stops here.
    throw OTNullReferenceException(MissingEngineConfigMessage);
  }
  m_EngineConfig = std::move(config.value());
}

void OTDirector::_calculateScreenAdaptation() {
  const OTScreenAdaptation a =
      OTCalculateScreenAdaptation(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()),
                                  m_EngineConfig.ReferenceResolution(), m_EngineConfig.ScreenAdaptation());
  m_MatchWidthOrHeight = a.MatchWidthOrHeight;
  m_UIScale = a.UIScale;
  m_CameraSize = a.CameraSize;
  // The UI layer builds before the director and cannot ask it; it reads this source instead
  // (the canvas match of the UI canvas, the safe-area fitter).
  OTSetUIAdaptationSource(
      [ui = OTUIAdaptation{m_EngineConfig.ReferenceResolution(), m_MatchWidthOrHeight, m_UIScale}] { return ui; });
}

void OTDirector::_createUICanvas() {
  // A failure here is logged but does not stop the boot, unlike a missing configuration or launch
  // class. m_OTUICanvas then stays null, which is why its users test it first.
  engine::SceneObject* go = engine::ObjectLoader::instantiate(kUICanvasTemplate, nullptr);
  if (!go) {
    engine::log::error("OTDirector: the UI canvas template \"OTUICanvas\" cannot be built; screens have no canvas");
    return;
  }
  go->setPersistent();
  m_OTUICanvas = go->getComponent<::OTUICanvas>();
  if (!m_OTUICanvas) {
    engine::log::error("OTDirector: the template \"OTUICanvas\" carries no OTUICanvas component on its root");
    return;
  }
  m_OTUICanvas->init();
}

void OTDirector::_createLaunchApp() {
  auto instance = OTAssembly::CreateInstance(m_EngineConfig.AssemblyName(), m_EngineConfig.LaunchClassName());
  // The cast gives null both for a missing instance and for one of the wrong type, so one test
  // covers the two cases; the message then tells them apart.
  if (!dynamic_cast<OTLaunchApp*>(instance.get())) {
    engine::log::error("OTDirector: launch class \"" + m_EngineConfig.LaunchClassName() + "\" of module \"" +
                       m_EngineConfig.AssemblyName() + "\" " +
                       (instance ? "is not an OTLaunchApp" : "does not exist or cannot be created"));
    throw OTNullReferenceException(MissingLaunchClassMessage);
  }
  // Stored before StartUp() is called, so LaunchApp() already returns the object to code running
  // inside it.
  m_launch = std::move(instance);
  LaunchApp()->StartUp();
}

void OTDirector::_onActiveSceneChanged(const engine::SceneInfo&, const engine::SceneInfo& next) {
  m_curScene = next;
  engine::SceneObject* cameraObject = engine::World::get().findWithTag("MainCamera");
  engine::Camera* camera = cameraObject ? cameraObject->getComponent<engine::Camera>() : nullptr;
  // Without a usable camera the scene-ready handlers still run and m_MainCamera is not reassigned,
  // so a handler cannot take a freshly prepared camera for granted.
  if (!camera) {
    engine::log::warning("OTDirector: scene \"" + next.name + "\" has no camera tagged MainCamera");
  } else {
    // A raycaster already on the camera is kept with its own settings; the intersection limit is
    // set only on one added here.
    if (m_EngineConfig.EngineEventSystem() && !cameraObject->getComponent<OT2DRaycaster>())
      cameraObject->addComponent<OT2DRaycaster>()->setMaxRayIntersections(kMainCameraRayIntersections);
    m_MainCamera = camera;
    camera->setOrthographicSize(m_CameraSize);
    if (m_OTUICanvas) m_OTUICanvas->Camera(camera);
    // The clip distance is measured from the camera, which is moved to z = CameraPosZ just below.
    // With a CameraFar of 100 and a CameraPosZ of -10, say, the distance is 110, which puts the
    // far plane at z = 100 for a camera looking along +z.
    camera->setFarClipPlane(m_EngineConfig.CameraFar() - OTEngineConfig::CameraPosZ);
    engine::Transform* t = camera->transform();
    const engine::Vec3 p = t->position();
    t->setPosition({p.x, p.y, OTEngineConfig::CameraPosZ});
  }
  s_sceneIsReady.Invoke();
}

void OTDirector::checkEscapeButton() {
  if (engine::Input::backKeyDown() && !s_escapeButton.Empty()) s_escapeButton.Invoke();
}

void OTDirector::LoadScene(const std::string& sceneName) { engine::SceneManager::loadScene(sceneName); }

engine::RoutineHandle OTDirector::StartRoutine(engine::Routine routine, const std::string& methodName) {
  return engine::startRoutine(m_Root.get(), std::move(routine), methodName);
}

void OTDirector::StopRoutine(engine::RoutineHandle routine) { engine::Routines::get().stop(routine); }

void OTDirector::StopRoutine(const std::string& methodName) {
  if (m_Root) engine::Routines::get().stop(m_Root.get(), methodName);
}

::OTInputModule* OTDirector::OTInputModule() const { return m_OTInputModule.get(); }
::OTUICanvas* OTDirector::UICanvas() const { return m_OTUICanvas.get(); }
engine::SceneObject* OTDirector::Root() const { return m_Root ? m_Root->sceneObject() : nullptr; }

namespace {
// Id of the boot hook while it waits to run; 0 when none is installed, when it has run or when it
// was removed.
int bootHook = 0;
std::string bootError;
}  // namespace

const std::string& directorBootError() { return bootError; }

engine::Status installDirector() {
  if (bootHook) return engine::Status::success();
  bootHook = engine::FrameLoop::get().addBootHook([] {
    // Cleared before the boot is tried, so even after a throw uninstallDirector() does not try to
    // remove a hook that has already run.
    bootHook = 0;
    bootError.clear();
    try {
      OTDirector::Initialize();
    } catch (const std::exception& e) {
      bootError = std::string("OTDirector: start-up stopped: ") + e.what();
      engine::log::error(bootError);
    }
  });
  return engine::Status::success();
}

void uninstallDirector() {
  if (bootHook) engine::FrameLoop::get().removeBootHook(bootHook);
  bootHook = 0;
  bootError.clear();
  // Runs in both cases: with no director yet, it only resets the adaptation source and the static
  // handler lists.
  OTDirector::Shutdown();
}
