// Tweens of local position, scale, rotation and alpha started by a state: they run on the engine's tween
// system, stop where they are when the state is left, and send `finishEvent` when they end.
#include "engine/fsm/actions/generic_actions.h"
#include "engine/fsm/actions/action_support.h"
#include "engine/fsm/state_action.h"
#include "engine/object/registry.h"
#include "engine/object/scene_object.h"
#include "engine/tween/tween.h"

namespace engine {

namespace {

class TweenAction : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmFloat duration{1.0f};
  FsmFloat delay{0.0f};
  Ease easing = Ease::Linear;
  FsmEvent finishEvent;

  static void reflect(ClassBuilder<TweenAction>& b) {
    b.field("gameObject", &TweenAction::gameObject)
        .field("duration", &TweenAction::duration)
        .field("delay", &TweenAction::delay)
        .field("easing", &TweenAction::easing)
        .field("finishEvent", &TweenAction::finishEvent);
  }

  ~TweenAction() override { stopTween(); }

  void onEnter() override {
    SceneObject* target = resolve(gameObject);
    tween_ = target ? makeTween(*target) : nullptr;
    if (!tween_) return finish();
    // The action may be gone (its machine destroyed) before a tween of another object ends.
    Ref<TweenAction> self(this);
    tween_->setDelay(delay.value()).setEase(easing).onComplete([self] {
      if (self) self->completed();
    });
  }
  void onExit() override { stopTween(); }

 protected:
  TweenAction() = default;
  // The started tween, or nullptr when the object cannot be tweened (warned).
  virtual TweenHandle makeTween(SceneObject& target) = 0;

 private:
  void completed() {
    tween_.reset();
    finish();
    sendEvent(finishEvent);
  }
  void stopTween() {
    if (tween_) tween_->stop();
    tween_.reset();
  }
  TweenHandle tween_;
};

// Moves the local x-y position (only x with onlyX) to `to`, or by `to` when relative.
class TweenPosition : public TweenAction {
 public:
  FsmVector3 to;
  bool relative = false;
  bool onlyX = false;

  static void reflect(ClassBuilder<TweenPosition>& b) {
    b.field("to", &TweenPosition::to).field("relative", &TweenPosition::relative).field("onlyX", &TweenPosition::onlyX);
  }

 protected:
  TweenHandle makeTween(SceneObject& target) override {
    Transform* t = target.transform();
    Vec2 end = to.value().xy();
    if (relative) end = t->localPosition().xy() + end;
    return onlyX ? tweenLocalX(t, end.x, duration.value()) : tweenLocalXY(t, end, duration.value());
  }
};

class TweenScale : public TweenAction {
 public:
  FsmVector3 to{Vec3{1, 1, 1}};

  static void reflect(ClassBuilder<TweenScale>& b) { b.field("to", &TweenScale::to); }

 protected:
  TweenHandle makeTween(SceneObject& target) override { return tweenScale(target.transform(), to.value(), duration.value()); }
};

// Turns the object about z to `to` degrees (local, counter-clockwise), or by `to` when relative.
class TweenRotation : public TweenAction {
 public:
  FsmFloat to{0.0f};
  bool relative = false;

  static void reflect(ClassBuilder<TweenRotation>& b) {
    b.field("to", &TweenRotation::to).field("relative", &TweenRotation::relative);
  }

 protected:
  TweenHandle makeTween(SceneObject& target) override {
    Transform* t = target.transform();
    const float end = relative ? t->localRotationZ() + to.value() : to.value();
    return tweenLocalRotationZ(t, end, duration.value());
  }
};

// Fades the alpha of the "color" field of the object's first component that has one
// (sprite renderers, images, texts).
class TweenAlpha : public TweenAction {
 public:
  FsmString component;
  FsmFloat to{1.0f};

  static void reflect(ClassBuilder<TweenAlpha>& b) {
    b.field("component", &TweenAlpha::component).field("to", &TweenAlpha::to);
  }

 protected:
  TweenHandle makeTween(SceneObject& target) override {
    Component* c = componentWithField(&target, "color", component.value());
    if (!c) {
      logWarning(target.path() + ": no component with a \"color\" field");
      return nullptr;
    }
    Ref<Component> ref(c);
    auto from = std::make_shared<Color>();
    const float alpha = to.value();
    auto begin = [ref, from] { *from = colorOf(*ref); };
    auto apply = [ref, from, alpha](float k) {
      Color now = *from;
      now.a = from->a + (alpha - from->a) * k;
      (void)writeFieldJson(*ref, "color", FieldCodec<Color>::write(now));
    };
    return startTween(std::make_shared<Tween>(Ref<Object>(c), duration.value(), begin, apply));
  }

 private:
  static Color colorOf(const Component& c) {
    Color color;
    FieldContext ctx(c.className(), "/color");
    if (auto j = readFieldJson(c, "color")) (void)FieldCodec<Color>::read(*j, color, ctx);
    return color;
  }
};

}  // namespace

void registerTweenActions() {
  registerClass<TweenAction>("TweenAction", "FsmStateAction");
  registerClass<TweenPosition>("TweenPosition", "TweenAction");
  registerClass<TweenScale>("TweenScale", "TweenAction");
  registerClass<TweenRotation>("TweenRotation", "TweenAction");
  registerClass<TweenAlpha>("TweenAlpha", "TweenAction");
}

}  // namespace engine
