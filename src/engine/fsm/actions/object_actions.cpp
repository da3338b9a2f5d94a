// Actions on scene objects: activate or deactivate, destroy.
#include "engine/fsm/actions/generic_actions.h"
#include "engine/fsm/delayed_destroy.h"
#include "engine/fsm/state_action.h"
#include "engine/object/registry.h"
#include "engine/object/scene_object.h"

namespace engine {

namespace {

// Sets an object active or inactive on entering; with resetOnExit, puts back what it was
// when the state is left.
class ActivateObject : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmBool activate{true};
  bool resetOnExit = false;

  static void reflect(ClassBuilder<ActivateObject>& b) {
    b.field("gameObject", &ActivateObject::gameObject)
        .field("activate", &ActivateObject::activate)
        .field("resetOnExit", &ActivateObject::resetOnExit);
  }

  void onEnter() override {
    target_ = resolve(gameObject);
    if (target_) {
      wasActive_ = target_->activeSelf();
      target_->setActive(activate.value());
    }
    finish();
  }
  void onExit() override {
    if (resetOnExit && target_) target_->setActive(wasActive_);
    target_ = nullptr;
  }

 private:
  Ref<SceneObject> target_;
  bool wasActive_ = false;
};

// Destroys an object at the end of the frame, or `delay` seconds of game time later (even if
// the state is left meanwhile).
class DestroyObject : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmFloat delay{0.0f};

  static void reflect(ClassBuilder<DestroyObject>& b) {
    b.field("gameObject", &DestroyObject::gameObject).field("delay", &DestroyObject::delay);
  }

  void onEnter() override {
    if (SceneObject* o = resolve(gameObject)) destroyAfter(o, delay.value());
    finish();
  }
};

}  // namespace

void registerObjectActions() {
  registerClass<ActivateObject>("ActivateObject", "FsmStateAction");
  registerClass<DestroyObject>("DestroyObject", "FsmStateAction");
}

}  // namespace engine
