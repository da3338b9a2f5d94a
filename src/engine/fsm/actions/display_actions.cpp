// Actions that change how an object looks: sprite, colour, alpha, text. They write the field of
// that name ("sprite", "color", "text") of the object's first component that declares it, so
// they work with sprite renderers, UI images and texts alike without depending on them.
#include "engine/fsm/actions/generic_actions.h"
#include "engine/fsm/actions/action_support.h"
#include "engine/fsm/state_action.h"
#include "engine/object/registry.h"
#include "engine/object/scene_object.h"

namespace engine {

namespace {

// Shared by the actions below: the target object and, optionally, the component class.
class FieldAction : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmString component;

  static void reflect(ClassBuilder<FieldAction>& b) {
    b.field("gameObject", &FieldAction::gameObject).field("component", &FieldAction::component);
  }

 protected:
  FieldAction() = default;
  // The component holding `field`, or nullptr (warned).
  Component* target(const std::string& field) {
    SceneObject* o = resolve(gameObject);
    Component* c = componentWithField(o, field, component.value());
    if (!c) logWarning((o ? o->path() : std::string("no object")) + ": no component with a \"" + field + "\" field");
    return c;
  }
  void write(const std::string& field, const Json& value) {
    if (Component* c = target(field))
      if (auto s = writeFieldJson(*c, field, value); !s) logWarning(s.error());
  }
};

// Sets the sprite: `sprite` is a resource path, or a sprite name inside `atlas`.
class SetSprite : public FieldAction {
 public:
  FsmString atlas;
  FsmString sprite;

  static void reflect(ClassBuilder<SetSprite>& b) { b.field("atlas", &SetSprite::atlas).field("sprite", &SetSprite::sprite); }

  void onEnter() override {
    finish();
    const std::string a = atlas.value();
    write("sprite", Json{{"res", a.empty() ? sprite.value() : a + "#" + sprite.value()}});
  }
};

class SetColor : public FieldAction {
 public:
  Color color;

  static void reflect(ClassBuilder<SetColor>& b) { b.field("color", &SetColor::color); }

  void onEnter() override {
    finish();
    write("color", FieldCodec<Color>::write(color));
  }
};

// Changes only the alpha of the colour.
class SetAlpha : public FieldAction {
 public:
  FsmFloat alpha{1.0f};

  static void reflect(ClassBuilder<SetAlpha>& b) { b.field("alpha", &SetAlpha::alpha); }

  void onEnter() override {
    finish();
    Component* c = target("color");
    if (!c) return;
    Color now;
    FieldContext ctx(c->className(), "/color");
    if (auto j = readFieldJson(*c, "color"); !j || !FieldCodec<Color>::read(*j, now, ctx))
      return logWarning("cannot read the colour of " + c->className());
    now.a = alpha.value();
    write("color", FieldCodec<Color>::write(now));
  }
};

class SetText : public FieldAction {
 public:
  FsmString text;

  static void reflect(ClassBuilder<SetText>& b) { b.field("text", &SetText::text); }

  void onEnter() override {
    finish();
    write("text", text.value());
  }
};

}  // namespace

void registerDisplayActions() {
  registerClass<FieldAction>("FieldAction", "FsmStateAction");
  registerClass<SetSprite>("SetSprite", "FieldAction");
  registerClass<SetColor>("SetColor", "FieldAction");
  registerClass<SetAlpha>("SetAlpha", "FieldAction");
  registerClass<SetText>("SetText", "FieldAction");
}

}  // namespace engine
