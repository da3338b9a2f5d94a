// Actions that reach other code by name: call a method of a component, set a variable of
// another machine, load a scene.
#include "engine/fsm/actions/generic_actions.h"
#include "engine/fsm/state_machine_component.h"
#include "engine/object/registry.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {

// Calls `method` with `argument` (or none) on the component of class `component` of the
// object, or, with no component named, on every component of the object that has it.
class CallMethod : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmString component;
  FsmString method;
  FsmArgument argument;

  static void reflect(ClassBuilder<CallMethod>& b) {
    b.field("gameObject", &CallMethod::gameObject)
        .field("component", &CallMethod::component)
        .field("method", &CallMethod::method)
        .field("argument", &CallMethod::argument);
  }

  void onEnter() override {
    finish();
    SceneObject* o = resolve(gameObject);
    if (!o) return logWarning("no object to call \"" + method.value() + "\" on");
    const std::string cls = component.value();
    if (cls.empty()) {
      if (o->sendMessage(method.value(), argument.value()) == 0)
        logWarning("no component of " + o->path() + " has a method \"" + method.value() + "\"");
      return;
    }
    Component* c = o->getComponent(cls);
    if (!c) return logWarning(o->path() + " has no component " + cls);
    if (!ClassRegistry::get().invoke(*c, method.value(), argument.value()))
      logWarning(cls + " of " + o->path() + " has no method \"" + method.value() + "\" taking that argument");
  }
};

// Writes `value` into the variable `variableName` of the machine `machineName` (the first
// machine when not named) on the object.
class SetMachineVariable : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmString machineName;
  FsmString variableName;
  FsmArgument value;

  static void reflect(ClassBuilder<SetMachineVariable>& b) {
    b.field("gameObject", &SetMachineVariable::gameObject)
        .field("machineName", &SetMachineVariable::machineName)
        .field("variableName", &SetMachineVariable::variableName)
        .field("value", &SetMachineVariable::value);
  }

  void onEnter() override {
    finish();
    auto* fsm = StateMachineComponent::find(resolve(gameObject), machineName.value());
    if (!fsm) return logWarning("Could not find FSM: " + machineName.value());
    FsmVariable* v = fsm->findVariable(variableName.value());
    if (!v) return logWarning("Could not find variable: " + variableName.value());
    if (!v->assign(value.value()))
      logWarning("cannot store " + valueToString(value.value()) + " in " + fsmVarTypeName(v->type()) + " variable \"" +
                 v->name() + "\"");
  }
};

// Asks for a scene by name; it loads at the start of the next frame.
class LoadScene : public FsmStateAction {
 public:
  FsmString scene;

  static void reflect(ClassBuilder<LoadScene>& b) { b.field("scene", &LoadScene::scene); }

  void onEnter() override {
    finish();
    if (!SceneManager::sceneExists(scene.value())) return logWarning("no scene \"" + scene.value() + "\"");
    SceneManager::loadScene(scene.value());
  }
};

}  // namespace

void registerCallActions() {
  registerClass<CallMethod>("CallMethod", "FsmStateAction");
  registerClass<SetMachineVariable>("SetMachineVariable", "FsmStateAction");
  registerClass<LoadScene>("LoadScene", "FsmStateAction");
}

}  // namespace engine
