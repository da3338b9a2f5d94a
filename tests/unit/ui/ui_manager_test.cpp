// UI manager, controllers, views, links and the UI canvas: the controller's states as UI events
// drive it, the hooks it runs, the drawing order on the canvas and the canvas camera.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "ui/ot_ui_canvas.h"
#include "ui/ot_ui_manager.h"
#include "ui/ui_config.h"
#include "framework_reset.h"

namespace {

// Drives UI controllers by posting tagged events and reads the outcome in three places: the hook
// log, the controller's view and shown flag, and the canvas's list of views. A test registers a
// TestCtrl with the manager and posts an event with its id; the controller then loads its
// template, shows, hides or destroys the view, and runs a hook that writes to the log. The link
// tests skip the show event and let a ready-made object find its controller by id. Setup registers
// the view class and creates the canvas first, because templates carry that class and shown views
// become children of the canvas.
class TestView : public OTUIBaseView {
 public:
  static void reflect(engine::ClassBuilder<TestView>&) {}
};

// Records its hooks in one log shared by the test, so that their order across controllers shows.
class TestCtrl : public OTUICtrlTemplate<TestView> {
 public:
  // Holds a reference to the log, so the log must outlive the controller. The fixture's member
  // does so through TearDown, where the framework is reset.
  TestCtrl(OTUIVo vo, std::vector<std::string>& log) : OTUICtrlTemplate(std::move(vo)), m_log(log) {}
  std::string userDataSeen;

 protected:
  void created() override { m_log.push_back(name() + ":created"); }
  void destoryed() override { m_log.push_back(name() + ":destoryed"); }
  void showed() override {
    m_log.push_back(name() + ":showed");
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. In that case userDataSeen is overwritten with an empty string, so a stale value
    // from an earlier show cannot remain.
    const auto* s = std::any_cast<std::string>(&UserData());
    userDataSeen = s ? *s : "";
  }
  void hided() override { m_log.push_back(name() + ":hided"); }

 private:
  std::string name() const { return std::to_string(m_uivo.UIID); }
  std::vector<std::string>& m_log;
};

// Tests read the result right after this call, so they depend on the event being handled before it
// returns.
void post(const std::string& tag, int id) { OTPostUIEvent(tag, id); }

class UIManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    engine::registerClass<TestView>("TestView", "OTUIBaseView");
    engine::Resources::setRoot(OT_TEST_DATA "/ui");
    engine::ProjectSettings settings;
    // OTUILayer is present by default, so a canvas that is given a camera finds its layer. The
    // camera tests replace this list.
    settings.sortingLayers = {"Default", "OTUILayer"};
    engine::ProjectSettings::setCurrent(settings);
    canvas = engine::ObjectLoader::instantiate("UICanvas", nullptr)->getComponent<OTUICanvas>();
    canvas->init();
  }
  void TearDown() override { resetFrameworkForTests(); }

  TestCtrl* add(int id, int order, const std::string& url = "TestPanel") {
    auto ctrl = std::make_unique<TestCtrl>(OTUIVo{id, url, order, false}, log);
    // Taken before the move, because the manager owns the controller afterwards. The returned
    // pointer is valid until the controller is removed or the framework is reset.
    TestCtrl* raw = ctrl.get();
    EXPECT_TRUE(OTUIMananger::SP().RegisterUICtrl(id, std::move(ctrl)));
    return raw;
  }

  std::vector<std::string> log;
  OTUICanvas* canvas = nullptr;
};

// ---- States ----------------------------------------------------------------------------------

enum class State { Unloaded, Shown, Hidden, Loaded };

// One row: the events to post, the state they should end in, and the complete list of hooks. The
// list is compared whole, so an extra or reordered hook fails the row too.
struct StateCase {
  const char* name;
  std::vector<std::string> events;  // tags posted with UI id 1, in order
  State state;
  std::vector<std::string> hooks;
};

class UIControllerStates : public UIManagerTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(UIControllerStates, EventsLeadToStateAndHooks) {
  const StateCase& c = GetParam();
  TestCtrl* ctrl = add(1, 0);
  for (const auto& tag : c.events) post(tag, 1);

  EXPECT_EQ(c.hooks, log);
  TestView* view = ctrl->View();
  // The view pointer, the shown flag, the active flag and the parent together tell the states
  // apart. Hidden and Loaded both have a view that is not shown, but a hidden object is inactive,
  // while a loaded one is still active and has no parent.
  switch (c.state) {
    case State::Unloaded:
      EXPECT_EQ(view, nullptr);
      EXPECT_FALSE(ctrl->IsShow());
      break;
    case State::Shown:
      ASSERT_NE(view, nullptr);
      EXPECT_TRUE(ctrl->IsShow());
      // Checked through the hierarchy, so an inactive canvas above the view would fail here as
      // well.
      EXPECT_TRUE(view->sceneObject()->activeInHierarchy());
      EXPECT_EQ(view->sceneObject()->parent(), canvas->sceneObject());
      break;
    case State::Hidden:
      ASSERT_NE(view, nullptr);
      EXPECT_FALSE(ctrl->IsShow());
      EXPECT_FALSE(view->sceneObject()->activeSelf());
      break;
    case State::Loaded:
      ASSERT_NE(view, nullptr);
      EXPECT_FALSE(ctrl->IsShow());
      EXPECT_TRUE(view->sceneObject()->activeSelf());
      EXPECT_EQ(view->sceneObject()->parent(), nullptr);  // not attached until shown
      break;
  }
}

// Short names for the event tags, so that a row such as {S, H, S} reads as show, hide, show.
const std::string S = OTUIEvent::UIShow, H = OTUIEvent::UIHide, D = OTUIEvent::UIDestory, C = OTUIEvent::UICreate;

// The created hook marks a newly loaded view, so a repeated show logs showed alone, while a show
// after destroy logs both. Hide and destroy run no hook when there is nothing to act on.
INSTANTIATE_TEST_SUITE_P(
    Table, UIControllerStates,
    ::testing::Values(
        StateCase{"ShowNeverLoaded", {S}, State::Shown, {"1:created", "1:showed"}},
        StateCase{"ShowTwiceRunsShowedAgain", {S, S}, State::Shown, {"1:created", "1:showed", "1:showed"}},
        StateCase{"HideKeepsTheView", {S, H}, State::Hidden, {"1:created", "1:showed", "1:hided"}},
        StateCase{"HideThenShowReusesTheView", {S, H, S}, State::Shown, {"1:created", "1:showed", "1:hided", "1:showed"}},
        StateCase{"HideWhenNotShownDoesNothing", {H}, State::Unloaded, {}},
        StateCase{"HideTwiceHidesOnce", {S, H, H}, State::Hidden, {"1:created", "1:showed", "1:hided"}},
        StateCase{"CreateLoadsWithoutShowing", {C}, State::Loaded, {"1:created"}},
        StateCase{"CreateThenShow", {C, S}, State::Shown, {"1:created", "1:showed"}},
        StateCase{"DestroyUnloads", {S, D}, State::Unloaded, {"1:created", "1:showed", "1:destoryed"}},
        StateCase{"DestroyWithoutViewDoesNothing", {D}, State::Unloaded, {}},
        StateCase{"DestroyThenShowMakesANewView", {S, D, S}, State::Shown,
                  {"1:created", "1:showed", "1:destoryed", "1:created", "1:showed"}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(UIManagerTest, DestroyThenShowBuildsAFreshObjectAndForgetsUserData) {
  TestCtrl* ctrl = add(1, 0);
  // The id comes first and the payload second. It is sent before a view exists, so the controller
  // has to keep it until the show.
  OTEventManager::SP().ExecuteEvent(OTUIEvent::UIUserData, OTEventArgs{1, std::string("key")});
  post(S, 1);
  EXPECT_EQ(ctrl->userDataSeen, "key");
  // A Ref turns null when its object is destroyed, which a raw pointer would not, so it can be
  // compared safely later.
  engine::Ref<TestView> first = ctrl->View();

  post(D, 1);
  EXPECT_FALSE(ctrl->UserData().has_value());
  // Destroying through the event is deferred. The old object is gone only after this flush,
  // although the controller has already let go of it.
  engine::World::get().flushDestroys();
  EXPECT_EQ(first, nullptr);

  post(S, 1);
  ASSERT_NE(ctrl->View(), nullptr);
  // With the data forgotten, showed() finds no string and replaces the earlier "key" with an empty
  // one.
  EXPECT_EQ(ctrl->userDataSeen, "");
}

TEST_F(UIManagerTest, DestroyAllDestroysEveryViewAndKeepsTheControllers) {
  TestCtrl* a = add(1, 0);
  TestCtrl* b = add(2, 0);
  add(3, 0);  // never loaded: nothing happens to it
  post(S, 1);
  post(S, 2);
  // Drops the created and showed entries, so the comparison below sees the destroy hooks alone.
  log.clear();

  OTEventManager::SP().ExecuteEvent(OTUIEvent::UIDestoryAll, OTEventArgs{});
  EXPECT_EQ((std::vector<std::string>{"1:destoryed", "2:destoryed"}), log);
  EXPECT_EQ(a->View(), nullptr);
  EXPECT_EQ(b->View(), nullptr);
  // The same pointer comes back, so the controller was kept rather than registered anew.
  EXPECT_EQ(OTUIMananger::SP().GetUICtrl(1), a);
  EXPECT_TRUE(canvas->Views().empty());
}

TEST_F(UIManagerTest, ViewDestroyedFromOutsideLeavesItsControllerUnloaded) {
  TestCtrl* ctrl = add(1, 0);
  post(S, 1);
  // Bypasses the UI events entirely. The controller has to learn of the loss from the view itself,
  // and still runs its hook and leaves the canvas list.
  engine::destroyImmediate(ctrl->View()->sceneObject());
  EXPECT_EQ(ctrl->View(), nullptr);
  EXPECT_FALSE(ctrl->IsShow());
  EXPECT_EQ((std::vector<std::string>{"1:created", "1:showed", "1:destoryed"}), log);
  EXPECT_TRUE(canvas->Views().empty());
}

TEST_F(UIManagerTest, ATemplateThatCannotBeMadeLeavesTheControllerUnloaded) {
  engine::LogCapture capture;
  // Two ways to fail: no template has the first name, while the second template exists but yields
  // no TestView.
  TestCtrl* missing = add(1, 0, "NoSuchTemplate");
  TestCtrl* wrong = add(2, 0, "PanelWithoutView");
  post(S, 1);
  post(S, 2);
  for (TestCtrl* c : {missing, wrong}) {
    EXPECT_EQ(c->View(), nullptr);
    EXPECT_FALSE(c->IsShow());
  }
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(capture.contains("PanelWithoutView"));
  // The object made from the unsuitable template must not stay behind in the world.
  EXPECT_EQ(engine::World::get().findByPath("PanelWithoutView"), nullptr);
}

TEST_F(UIManagerTest, CloseButtonsHideThroughTheManager) {
  TestCtrl* ctrl = add(1, 0);
  post(S, 1);
  // This close starts at the view and the later one at the controller. The panel is shown again in
  // between, so the second has something to hide.
  ctrl->View()->CloseView();
  EXPECT_FALSE(ctrl->IsShow());
  post(S, 1);
  ctrl->clickCloseUI();
  EXPECT_FALSE(ctrl->View()->sceneObject()->activeSelf());
}

TEST_F(UIManagerTest, RegistrationAndLookupErrors) {
  engine::LogCapture capture;
  TestCtrl* first = add(1, 0);
  // The id is taken, so the newcomer is refused and the first controller stays in place.
  EXPECT_FALSE(OTUIMananger::SP().RegisterUICtrl(1, std::make_unique<TestCtrl>(OTUIVo{1, "TestPanel", 0, false}, log)));
  EXPECT_TRUE(capture.contains("already registered"));
  EXPECT_EQ(OTUIMananger::SP().GetUICtrl(1), first);

  // Events for ids nobody registered, or without an int id, are ignored.
  post(S, 42);
  // The id arrives as text. Controller 1 is registered, so a conversion to int would load its view
  // and fail the null check below.
  OTEventManager::SP().ExecuteEvent(OTUIEvent::UIShow, OTEventArgs{std::string("1")});
  OTEventManager::SP().ExecuteEvent(OTUIEvent::UIShow, OTEventArgs{});
  EXPECT_EQ(first->View(), nullptr);

  UIConfig::Init();
  // An unknown id throws here, whereas GetUICtrl answers a missing controller with null.
  EXPECT_THROW(UIConfig::GetOTUIVo(42), std::out_of_range);
}

TEST_F(UIManagerTest, RemoveUICtrlDestroysTheViewFirst) {
  TestCtrl* ctrl = add(1, 0);
  post(S, 1);
  engine::Ref<TestView> view = ctrl->View();
  // The manager owned the controller, so ctrl must not be used after this line. The test goes on
  // with the log and the Ref.
  OTUIMananger::SP().RemoveUICtrl(1);
  EXPECT_EQ(OTUIMananger::SP().GetUICtrl(1), nullptr);
  EXPECT_EQ((std::vector<std::string>{"1:created", "1:showed", "1:destoryed"}), log);
  engine::World::get().flushDestroys();
  EXPECT_EQ(view, nullptr);
  OTUIMananger::SP().RemoveUICtrl(1);  // again: nothing
}

TEST(UIConfigTest, DescriptorsOfTheGame) {
  UIConfig::Init();
  UIConfig::Init();  // rebuilding does not duplicate
  // Nine entries after two Init calls show that the second call does not add to the first.
  ASSERT_EQ(UIConfig::UIMaps().size(), 9u);
  // The win and lose panels share order 10 and so lie above the guide at 1, as higher orders draw
  // later.
  EXPECT_EQ(UIConfig::GetOTUIVo(BNUIConfig::GameWinPanel).Order, 10);
  EXPECT_EQ(UIConfig::GetOTUIVo(BNUIConfig::GameLosePanel).Order, 10);
  EXPECT_EQ(UIConfig::GetOTUIVo(BNUIConfig::GuidePanel).Order, 1);
  EXPECT_TRUE(UIConfig::GetOTUIVo(BNUIConfig::BagPanel).IsLink);
  EXPECT_EQ(UIConfig::GetOTUIVo(BNUIConfig::GameUI).Url, "GameUI");
}

// ---- Links -----------------------------------------------------------------------------------

TEST_F(UIManagerTest, LinkJoinsAReadyMadeViewWithoutTheCanvas) {
  // The LinkedPanel template carries id 7. The controller has to be registered under that id
  // beforehand, because the link is made while the object is being instantiated.
  TestCtrl* ctrl = add(7, 0);
  engine::SceneObject* linked = engine::ObjectLoader::instantiate("LinkedPanel", nullptr);
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(ctrl->View(), linked->getComponent<TestView>());
  EXPECT_TRUE(ctrl->IsShow());
  EXPECT_EQ((std::vector<std::string>{"7:created"}), log);  // no showed() for a link
  EXPECT_TRUE(canvas->Views().empty());
  EXPECT_EQ(linked->parent(), nullptr);

  // A second linked object replaces the first, which is destroyed before the new one is created.
  engine::Ref<engine::SceneObject> old = linked;
  engine::SceneObject* second = engine::ObjectLoader::instantiate("LinkedPanel", nullptr);
  EXPECT_EQ((std::vector<std::string>{"7:created", "7:destoryed", "7:created"}), log);
  EXPECT_EQ(ctrl->View(), second->getComponent<TestView>());
  // The hook for the old view has already run; the object itself goes with this flush.
  engine::World::get().flushDestroys();
  EXPECT_EQ(old, nullptr);

  // The scene that held it goes: the controller is Unloaded again.
  engine::World::get().reset();
  EXPECT_EQ(ctrl->View(), nullptr);
  EXPECT_FALSE(ctrl->IsShow());
}

TEST_F(UIManagerTest, LinkWithoutControllerIsReported) {
  engine::LogCapture capture;
  // A missing controller is reported in the log, but the object is still made.
  ASSERT_NE(engine::ObjectLoader::instantiate("LinkedPanel", nullptr), nullptr);
  EXPECT_TRUE(capture.contains("no controller is registered for UI 7"));
}

// ---- Canvas ----------------------------------------------------------------------------------

TEST_F(UIManagerTest, HigherOrdersDrawOverLowerOnes) {
  add(1, 0);  // in-game bar
  add(3, 10);  // win panel
  add(9, 1);   // guide
  add(5, 0);   // item panel
  // Shown in an order that differs from the drawing order, so sorting has to do the work. The
  // children go from 1 to 1,3, then 1,9,3, then 1,5,9,3: panel 5 ties with panel 1 at order 0 and
  // goes after it.
  for (int id : {1, 3, 9, 5}) post(S, id);

  std::vector<int> siblings;
  engine::SceneObject* root = canvas->sceneObject();
  for (std::size_t i = 0; i < root->childCount(); ++i)
    siblings.push_back(root->child(i)->getComponent<TestView>()->UIID());
  EXPECT_EQ((std::vector<int>{1, 5, 9, 3}), siblings);

  // A view that leaves the canvas leaves its list, not the hierarchy.
  post(D, 9);
  std::vector<int> listed;
  for (auto* v : canvas->Views()) listed.push_back(v->UIID());
  EXPECT_EQ((std::vector<int>{1, 5, 3}), listed);
}

TEST_F(UIManagerTest, RemovingAViewTheCanvasDoesNotHoldChangesNothing) {
  add(1, 0);
  post(S, 1);
  // Made directly by the loader, so no controller has put it on the canvas.
  engine::SceneObject* stray = engine::ObjectLoader::instantiate("TestPanel", nullptr);
  OTUIBaseView* strayView = stray->getComponent<TestView>();
  OTEventManager::SP().ExecuteEvent(OTUIEvent::UIRemoveCanvas, OTEventArgs{strayView});
  // A payload that is not a view must be ignored too.
  OTEventManager::SP().ExecuteEvent(OTUIEvent::UIRemoveCanvas, OTEventArgs{42});
  EXPECT_EQ(canvas->Views().size(), 1u);
}

struct CameraCase {
  const char* name;
  std::vector<std::string> layers;
  std::string expectedLayer;
  int expectedOrder;
};

class UICanvasCamera : public UIManagerTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(UICanvasCamera, TakesTheUILayerWhenTheProjectHasIt) {
  // Replaced before the camera is assigned, since the assignment is where the canvas chooses its
  // layer.
  engine::ProjectSettings settings;
  settings.sortingLayers = GetParam().layers;
  engine::ProjectSettings::setCurrent(settings);
  auto* camera = engine::World::get().createObject("Main Camera")->addComponent<engine::Camera>();
  // A recognisable starting value: reading 3 afterwards means the order was left alone.
  canvas->Canvas()->setSortingOrder(3);
  canvas->Camera(camera);
  EXPECT_EQ(canvas->Camera(), camera);
  EXPECT_EQ(canvas->Canvas()->renderMode(), engine::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->Canvas()->sortingLayerName(), GetParam().expectedLayer);
  EXPECT_EQ(canvas->Canvas()->sortingOrder(), GetParam().expectedOrder);
}

// With its layer defined the canvas keeps its own order. Without it, the canvas stays on Default
// and takes INT_MAX, so that it still sorts above the rest of that shared layer.
INSTANTIATE_TEST_SUITE_P(Table, UICanvasCamera,
                         ::testing::Values(CameraCase{"LayerDefined", {"Default", "Items", "OTUILayer"}, "OTUILayer", 3},
                                           CameraCase{"LayerMissing", {"Default", "Items"}, "Default", INT_MAX}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(UIManagerTest, TheSameCameraAgainDoesNotReapplyTheLayer) {
  auto* camera = engine::World::get().createObject("Main Camera")->addComponent<engine::Camera>();
  canvas->Camera(camera);
  // Changed by hand as a probe. If the second assignment applied the layer again, this would read
  // OTUILayer.
  canvas->Canvas()->setSortingLayerName("Default");
  canvas->Camera(camera);
  EXPECT_EQ(canvas->Canvas()->sortingLayerName(), "Default");
}

}  // namespace
