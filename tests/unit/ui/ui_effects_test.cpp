// The vignette's inputs, its drawing, and the animator wrapper's callbacks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/platform/screen.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_batch.h"
#include "recording_device.h"
#include "ui/ot_animator_ctrl.h"
#include "ui/ot_vignette_component.h"
#include "framework_reset.h"

using Oltra::ImageEffect::OTVignetteComponent;

namespace {

// Checks the vignette as a plain number, as material values and as drawn vertices, then checks the
// callbacks that OTAnimatorCtrl raises from animation events. The vignette tests set inputs on the
// component and compare what the alpha function, the material and a recording device give back.
// The animator tests build on the same fixture: setup makes one object with two clips, and three
// lambdas append text to one vector, so a single comparison covers kind, clip name and order. The
// framework is reset before and after every test because the world is a global that would
// otherwise carry objects over.
class Effects : public ::testing::Test {
 protected:
  void SetUp() override { resetFrameworkForTests(); }
  void TearDown() override { resetFrameworkForTests(); }
};

TEST_F(Effects, VignetteIntensityIsKeptInsideItsRange) {
  // Pairs of value set and value read back. The range runs from -0.01 to 1.5 with both ends
  // included, so 2 comes back as 1.5 and -1 as -0.01, while 0.7 passes unchanged.
  const std::pair<float, float> cases[] = {{2, 1.5f}, {-1, -0.01f}, {0.7f, 0.7f}, {1.5f, 1.5f}, {-0.01f, -0.01f}};
  auto* v = engine::World::get().createObject("Cam")->addComponent<OTVignetteComponent>();
  for (auto [set, expected] : cases) {
    v->Intensity(set);
    EXPECT_FLOAT_EQ(v->Intensity(), expected) << "set " << set;
  }
}

TEST_F(Effects, VignetteEdgeRisesFromTheClearDiscToFullColour) {
  // Intensity 1 leaves a disc of a quarter screen height clear.
  struct Case {
    float distance, intensity, smooth, alpha;
  };
  // At intensity 1 and smooth 0.1 the edge runs from 0.25 to 0.35, so 0.30 lies halfway and gives
  // 0.5. With smooth 0 the edge has no width, yet 0.26, just outside the disc, must still give a
  // finite 1.
  const Case cases[] = {{0.0f, 1, 0.1f, 0}, {0.25f, 1, 0.1f, 0}, {0.30f, 1, 0.1f, 0.5f}, {0.35f, 1, 0.1f, 1},
                        {0.9f, 1, 0.1f, 1}, {0.0f, 1.5f, 0.1f, 0}, {0.1f, 1.5f, 0.1f, 1}, {0.7f, -0.01f, 0.01f, 0},
                        {0.26f, 1, 0, 1}};
  for (const Case& c : cases)
    EXPECT_NEAR(Oltra::ImageEffect::vignetteAlpha(c.distance, c.intensity, c.smooth), c.alpha, 1e-4)
        << "distance " << c.distance << " intensity " << c.intensity << " smooth " << c.smooth;
}

TEST_F(Effects, VignetteProjectsItsCentreAndDrawsThroughItsMaterial) {
  engine::Screen::setSize(640, 1136);
  auto* object = engine::World::get().createObject("Main Camera");
  auto* camera = object->addComponent<engine::Camera>();  // size 5: 113.6 pixels a unit
  auto* v = object->addComponent<OTVignetteComponent>();
  // Called by hand because this test does not run the world's start stage.
  v->start();
  v->CenterPos({1, 0});
  v->Intensity(1);

  uitest::RecordingDevice device(640, 1136);
  {
    // The inner block ends the batch's life before the device is read, so whatever it submits on
    // destruction is already recorded.
    engine::MeshBatch batch(device);
    v->onRenderImage(batch, *camera);
  }
  // One world unit right of the screen centre is 320 + 113.6 = 433.6 pixels, or 0.6775 of the
  // width.
  EXPECT_NEAR(v->uvPos().x, (320 + 113.6f) / 640, 1e-4);
  EXPECT_NEAR(v->uvPos().y, 0.5f, 1e-4);
  ASSERT_NE(v->material(), nullptr);
  EXPECT_EQ(v->material()->shader(), "Hidden/OTVignetteShader");
  auto settings = v->material()->getVector(OTVignetteComponent::Uniforms::_Vignette_Settings);
  EXPECT_FLOAT_EQ(settings[0], 1);
  // Nothing in this test sets the second value, so 0.01 comes from the component itself.
  EXPECT_FLOAT_EQ(settings[1], 0.01f);
  EXPECT_EQ(v->material()->getColor(OTVignetteComponent::Uniforms::_Vignette_Color), engine::Color::black());

  ASSERT_EQ(device.meshes.size(), 1u);
  const auto& mesh = device.meshes[0];
  ASSERT_FALSE(mesh.indices.empty());
  // The innermost ring is clear and centred on the projected point; the outer ring is opaque
  // and reaches past every corner of the screen.
  engine::Vec2 centre{433.6f, 568};
  float innerRadius = engine::Vec2::distance(mesh.vertices.front().position, centre);
  // A quarter of 1136 is 284 pixels. The check relies on vertices being stored from the inner ring
  // outwards, with front() on the innermost and back() on the outermost.
  EXPECT_NEAR(innerRadius, 0.25f * 1136, 0.5f);
  EXPECT_FLOAT_EQ(mesh.vertices.front().color.a, 0);
  EXPECT_FLOAT_EQ(mesh.vertices.back().color.a, 1);
  float outerRadius = engine::Vec2::distance(mesh.vertices.back().position, centre);
  // The centre lies right of the middle, so the left corners are the farthest, about 715 pixels
  // away. Both are equally far, so one is enough.
  EXPECT_GT(outerRadius, engine::Vec2::distance(centre, {0, 0}));
}

// --- Animator wrapper ---------------------------------------------------------------------------

std::shared_ptr<engine::AnimationClip> clip(const std::string& json, const std::string& name) {
  // EXPECT is used because ASSERT returns without a value, which a function with a result does not
  // allow.
  auto parsed = engine::AnimationClip::parse(json, name + ".json", name);
  EXPECT_TRUE(parsed.ok()) << parsed.error();
  return parsed.value();
}

class AnimatorCtrl : public Effects {
 protected:
  void SetUp() override {
    Effects::SetUp();
    object = engine::World::get().createObject("Door");
    animator = object->addComponent<engine::Animator>();
    // Moves y from 0 to 2 in one second, with one event halfway that carries an argument and one
    // on the last frame.
    animator->addState("Open", clip(R"({"length": 1, "curves": [{"path": "", "property": "position",
        "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [0, 2]}]}],
        "events": [{"time": 0.5, "method": "onOTEvent", "argument": "Half"},
                   {"time": 1, "method": "onOTAnimateComplete"}]})",
                                    "DoorOpen"));
    // Has no curves. Its event sits exactly at the loop point, so it should fire once per pass.
    animator->addState("Spin", clip(R"({"length": 0.5, "loop": true,
        "events": [{"time": 0.5, "method": "onOTAnimateComplete"}]})",
                                    "Spin"));
    ctrl = object->addComponent<OTAnimatorCtrl>();
    ctrl->onComplete = [this](const std::string& n) { calls.push_back("complete " + n); };
    ctrl->onLoopComplete = [this](const std::string& n) { calls.push_back("loop " + n); };
    ctrl->onEvent = [this](const std::string& n, const std::string& e) { calls.push_back("event " + n + " " + e); };
    // Runs the start stage after the callbacks are set, so tests begin with a started wrapper.
    engine::World::get().runStarts();
  }
  void advance(float seconds, int steps) {
    // Equal slices add up to the requested time: advance(1.5f, 15) makes fifteen updates of 0.1 s.
    for (int i = 0; i < steps; ++i) engine::Animator::updateAll(seconds / steps);
  }

  engine::SceneObject* object = nullptr;
  engine::Animator* animator = nullptr;
  OTAnimatorCtrl* ctrl = nullptr;
  std::vector<std::string> calls;
};

TEST_F(AnimatorCtrl, WithoutAutoPlayTheAnimatorStartsDisabled) { EXPECT_FALSE(animator->enabled()); }

TEST_F(AnimatorCtrl, AOneShotClipReportsItsEventsThenCompletesOnceAndStops) {
  ctrl->Play("Open");
  EXPECT_TRUE(animator->enabled());
  // Runs half a second past the clip's end, so a second completion would show up in the log.
  advance(1.5f, 15);
  EXPECT_EQ(calls, (std::vector<std::string>{"event Open Half", "complete Open"}));
  EXPECT_FALSE(animator->enabled());
}

TEST_F(AnimatorCtrl, ALoopingClipReportsEveryLoopAndKeepsPlaying) {
  ctrl->Play("Spin");
  // Passes the loop ends at 0.5 and 1.0 s. The extra 0.05 s keeps rounding from hiding the second
  // one.
  advance(1.05f, 21);
  EXPECT_EQ(calls, (std::vector<std::string>{"loop Spin", "loop Spin"}));
  EXPECT_TRUE(animator->enabled());
}

TEST_F(AnimatorCtrl, StopBeginAndStopEndShowTheFirstAndLastFrameWithoutPlaying) {
  ctrl->StopEnd("Open");
  EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 2);
  EXPECT_FALSE(animator->enabled());
  ctrl->StopBegain("Open");
  EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 0);
  // Time passes with the animator disabled, so the pose must hold. The empty log also shows that
  // jumping to the last frame does not fire the event placed there.
  advance(1, 4);
  EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 0);
  EXPECT_TRUE(calls.empty());
}

TEST_F(AnimatorCtrl, AnimationEventsReachTheWrapperByMethodName) {
  auto* info = engine::ClassRegistry::get().find("OTAnimatorCtrl");
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->method("onOTEvent"), nullptr);
  EXPECT_EQ(info->method("onOTEvent")->argument, engine::ValueKind::String);
  ctrl->Play("Open");
  // Sent by hand with no time advanced, so the log holds this message alone, labelled with the
  // state that Play chose.
  EXPECT_EQ(object->sendMessage("onOTEvent", std::string("Knock")), 1);
  EXPECT_EQ(calls, std::vector<std::string>{"event Open Knock"});
}

}  // namespace
