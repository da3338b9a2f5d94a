#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/world.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/runtime/frame_loop.h"
#include "ui/ot_dialog_manager.h"
#include "ui/ot_dialog_simulated.h"
#include "framework_reset.h"

namespace {

class NativeDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    ASSERT_TRUE(engine::java::installJavaBridge("simulated"));
    platformSide = OTDialogStandIn::current();
    ASSERT_NE(platformSide, nullptr);
  }
  void TearDown() override { resetFrameworkForTests(); }
  // Records the answers a handler gets.
  OTNativeDialog::Handler recorder() {
    return [this](bool b) { answers.push_back(b); };
  }
  void frame() { engine::FrameLoop::get().runFrame(0.02f); }

  std::shared_ptr<OTDialogStandIn> platformSide;
  std::vector<bool> answers;
};

TEST_F(NativeDialogs, EachShowCallOpensThePlatformDialogWithItsButtons) {
  auto& manager = OTDialogManager::SP();
  auto plain = manager.ShowDialog("T1", "M1", recorder());
  auto close = manager.ShowDialogClose("T2", "M2", "close", recorder());
  auto ok = manager.ShowDialogOK("T3", "M3", "yes", "no", recorder());

  auto open = platformSide->openDialogs();
  ASSERT_EQ(open.size(), 3u);
  struct Expect {
    std::shared_ptr<OTNativeDialog> record;
    const char *title, *msg, *ok, *close;
  } expected[] = {{plain, "T1", "M1", "", ""}, {close, "T2", "M2", "", "close"}, {ok, "T3", "M3", "yes", "no"}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& e = expected[i];
    SCOPED_TRACE(e.title);
    EXPECT_EQ(open[i].id, e.record->ID);
    EXPECT_EQ(open[i].title, e.title);
    EXPECT_EQ(open[i].msg, e.msg);
    EXPECT_EQ(open[i].ok, e.ok);
    EXPECT_EQ(open[i].close, e.close);
    EXPECT_EQ(e.record->Ok, e.ok);
    EXPECT_EQ(e.record->Close, e.close);
    EXPECT_EQ(manager.OpenDialogs().at(e.record->ID), e.record);
  }
  EXPECT_NE(plain->ID, close->ID);
  EXPECT_NE(close->ID, ok->ID);
}

// What each way of closing a dialog answers, and that a second answer for it only logs.
TEST_F(NativeDialogs, ADialogAnswersOnceByTheFirstWayItCloses) {
  struct Case {
    const char* how;
    std::function<void(OTDialogManager&, int id)> close;
    bool answer;
    bool gameClosesPlatformDialog;  // answers come from the platform, which closed it itself
  } cases[] = {
      {"confirm message", [](OTDialogManager& m, int id) { m.OnSubmit(std::to_string(id)); }, true, false},
      {"cancel message", [](OTDialogManager& m, int id) { m.OnCancel(std::to_string(id)); }, false, false},
      {"dismissed by the game", [](OTDialogManager& m, int id) { m.DissmissDialog(id); }, false, true},
      {"record destroyed", [](OTDialogManager& m, int id) { m.OpenDialogs().at(id)->Destroy(); }, false, true},
  };
  auto& manager = OTDialogManager::SP();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    answers.clear();
    auto dialog = manager.ShowDialogOK("", "question", "ok", "cancel", recorder());
    c.close(manager, dialog->ID);
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    EXPECT_EQ(manager.OpenDialogs().count(dialog->ID), 0u);
    auto platformOpen = platformSide->openDialogs();
    bool stillOnPlatform = std::any_of(platformOpen.begin(), platformOpen.end(),
                                       [&](const OTSimulatedDialog& d) { return d.id == dialog->ID; });
    EXPECT_EQ(stillOnPlatform, !c.gameClosesPlatformDialog);

    engine::LogCapture log;
    manager.OnSubmit(std::to_string(dialog->ID));
    EXPECT_TRUE(log.contains("undefined id:" + std::to_string(dialog->ID)));
    EXPECT_EQ(answers.size(), 1u);
  }
}

TEST_F(NativeDialogs, ThePlayersTapOnThePlatformDialogAnswersThroughTheSceneMessageNextFrame) {
  auto& manager = OTDialogManager::SP();
  auto confirm = manager.ShowDialogOK("", "rate?", "ok", "later", recorder());
  auto cancel = manager.ShowDialogClose("", "no video", "close", recorder());
  ASSERT_TRUE(platformSide->answer(confirm->ID, true));
  ASSERT_TRUE(platformSide->answer(cancel->ID, false));
  EXPECT_FALSE(platformSide->answer(cancel->ID, false));
  EXPECT_TRUE(answers.empty());
  frame();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_TRUE(manager.OpenDialogs().empty());
}

TEST_F(NativeDialogs, ADialogWithoutHandlerIsRemovedByItsAnswer) {
  auto& manager = OTDialogManager::SP();
  auto dialog = manager.ShowDialogClose("", "No RewardedVideo!", "close", nullptr);
  ASSERT_NE(dialog->ID, -1);
  platformSide->answer(dialog->ID, false);
  frame();
  EXPECT_TRUE(manager.OpenDialogs().empty());
}

TEST_F(NativeDialogs, UnknownOrUnreadableIdsOnlyLog) {
  auto& manager = OTDialogManager::SP();
  auto dialog = manager.ShowDialog("t", "m", recorder());
  engine::LogCapture log;
  for (const char* id : {"abc", "", "99", "1x"}) manager.OnCancel(id);
  manager.DissmissDialog(77);
  for (const char* line : {"undefined id:abc", "undefined id:99", "undefined id:1x", "undefined id:77"})
    EXPECT_TRUE(log.contains(line)) << line;
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(manager.OpenDialogs().size(), 1u);
}

TEST_F(NativeDialogs, DestroyingARecordThatWasNeverShownDoesNothing) {
  OTNativeDialog never("t", "m", "", "close", recorder());
  engine::LogCapture log;
  never.Destroy();
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(log.lines().empty());
}

// A platform without the dialog class: the game goes on with an unshown record.
TEST_F(NativeDialogs, WithoutThePlatformClassTheRecordStaysUnshownAndIsLogged) {
  struct NoClasses : engine::java::JavaBackend {
    const char* name() const override { return "none"; }
    std::shared_ptr<engine::java::JavaClassImpl> findClass(const std::string& c) override {
      throw engine::java::JavaException("java.lang.ClassNotFoundException", c);
    }
    engine::java::JavaObject createProxy(std::shared_ptr<engine::java::JavaProxy>) override { return {}; }
  };
  engine::java::registerJavaBackend("test-no-classes", [] { return std::make_unique<NoClasses>(); });
  ASSERT_TRUE(engine::java::installJavaBridge("test-no-classes"));
  engine::LogCapture log;
  auto dialog = OTDialogManager::SP().ShowDialogClose("", "m", "close", recorder());
  EXPECT_EQ(dialog->ID, -1);
  EXPECT_TRUE(OTDialogManager::SP().OpenDialogs().empty());
  EXPECT_TRUE(log.contains("OTShowDialogClose failed"));
  dialog->Destroy();
  EXPECT_TRUE(answers.empty());
}

TEST_F(NativeDialogs, TheManagerLivesOnItsHiddenPersistentObjectWithRatingLabelsByLanguage) {
  struct Case {
    const char* language;
    const char* dis;
    const char* ok;
    const char* cancel;
  } cases[] = {
      {"zh-cn", "您喜欢这个游戏吗？请给这款游戏评分吧！", "立刻评价", "残忍拒绝"},
      {"zh", "您喜欢这个游戏吗？请给这款游戏评分吧！", "立刻评价", "残忍拒绝"},
      {"zh-hk", "Do you like this game？Please rate this game！", "OK", "Cancel"},
      {"en", "Do you like this game？Please rate this game！", "OK", "Cancel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    engine::World::get().reset();
    engine::platform::setLanguageOverride(c.language);
    auto& manager = OTDialogManager::SP();
    EXPECT_EQ(&manager, &OTDialogManager::SP());
    EXPECT_EQ(manager.DisLable, c.dis);
    EXPECT_EQ(manager.OKLable, c.ok);
    EXPECT_EQ(manager.CancelLable, c.cancel);
    engine::SceneObject* go = engine::World::get().findByPath(OTDialogManager::ObjectName);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->getComponent<OTDialogManager>(), &manager);
    EXPECT_TRUE(go->hidden());
    EXPECT_TRUE(go->persistent());
  }
}

}  // namespace
