#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/object/world.h"
#include "engine/java/java_bridge.h"
#include "engine/runtime/frame_loop.h"
#include "ui/ot_dialog_manager.h"
#include "ui/ot_native_dialogs.h"
#include "framework_reset.h"

namespace {

class DialogOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    ASSERT_TRUE(engine::java::installJavaBridge("simulated"));
    ASSERT_TRUE(installNativeDialogs("simulated"));
  }
  void TearDown() override { resetFrameworkForTests(); }
  void frame() { engine::FrameLoop::get().runFrame(0.02f); }
  engine::SceneObject* find(const std::string& path) { return engine::World::get().findByPath(path); }
  std::string text(const std::string& path) {
    engine::SceneObject* o = find(path);
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<missing " + path + ">";
  }
  void press(const std::string& path) {
    engine::SceneObject* o = find(path);
    ASSERT_NE(o, nullptr) << path;
    o->getComponent<engine::Button>()->press();
  }
  OTNativeDialog::Handler recorder() {
    return [this](bool b) { answers.push_back(b); };
  }
  std::vector<bool> answers;
};

TEST_F(DialogOverlay, DrawsEachOpenDialogWithItsTextsAndButtonsOverEverything) {
  auto ok = OTDialogManager::SP().ShowDialogOK("Rate", "Do you like it?", "Yes", "Later", recorder());
  auto plain = OTDialogManager::SP().ShowDialog("Note", "Just so you know", recorder());
  frame();
  engine::SceneObject* root = find("OTNativeDialogs");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->hidden());
  EXPECT_TRUE(root->persistent());
  EXPECT_GT(root->getComponent<engine::Canvas>()->sortingOrder(), 10000);

  const std::string a = "OTNativeDialogs/Dialog" + std::to_string(ok->ID) + "/Box/";
  EXPECT_EQ(text(a + "Title"), "Rate");
  EXPECT_EQ(text(a + "Message"), "Do you like it?");
  EXPECT_EQ(text(a + "Ok/Label"), "Yes");
  EXPECT_EQ(text(a + "Close/Label"), "Later");
  const std::string b = "OTNativeDialogs/Dialog" + std::to_string(plain->ID) + "/Box/";
  EXPECT_EQ(text(b + "Title"), "Note");
  EXPECT_EQ(find(b + "Ok"), nullptr);
  EXPECT_EQ(find(b + "Close"), nullptr);
}

TEST_F(DialogOverlay, ItsButtonsAnswerThroughTheManagerAndTheDialogDisappears) {
  struct Case {
    const char* tap;
    bool answer;
  } cases[] = {{"Box/Ok", true}, {"Box/Close", false}, {"", false}};  // "": beside the box
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tap);
    answers.clear();
    auto dialog = OTDialogManager::SP().ShowDialogOK("", "Continue?", "Yes", "No", recorder());
    frame();
    const std::string path = "OTNativeDialogs/Dialog" + std::to_string(dialog->ID);
    press(*c.tap ? path + "/" + c.tap : path);
    frame();
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    EXPECT_EQ(find(path), nullptr);
    EXPECT_TRUE(OTDialogManager::SP().OpenDialogs().empty());
  }
}

TEST_F(DialogOverlay, ADialogClosedByTheGameIsNoLongerDrawn) {
  auto dialog = OTDialogManager::SP().ShowDialogClose("", "No RewardedVideo!", "close", recorder());
  frame();
  const std::string path = "OTNativeDialogs/Dialog" + std::to_string(dialog->ID);
  ASSERT_NE(find(path), nullptr);
  dialog->Destroy();
  frame();
  EXPECT_EQ(find(path), nullptr);
  EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace
