#include "game/actions/bn_shake.h"

#include <cmath>
#include <numbers>

#include "engine/object/scene_object.h"
#include "engine/tween/tween.h"

BNShake::~BNShake() { stop(); }

void BNShake::onEnter() {
  engine::SceneObject* object = resolve(gameObject);
  if (!object) return finish();
  engine::Transform* target = object->transform();
  m_Target = target;
  m_Rest = target->localPosition();
  const engine::Vec3 rest = m_Rest;
  const float amplitude = distance.value();
  const float swings = static_cast<float>(std::max(1, shakes.value()));
  // A whole number of sine periods, fading out: the offset is 0 at both ends, so the object
  // starts and stops exactly at rest.
  auto apply = [target, rest, amplitude, swings](float p) {
    const float offset = amplitude * (1 - p) * std::sin(2 * std::numbers::pi_v<float> * swings * p);
    target->setLocalPosition({rest.x + offset, rest.y, rest.z});
  };
  // The action may be gone (its machine destroyed) before the shake ends.
  engine::Ref<BNShake> self(this);
  m_Tween = engine::startTween(std::make_shared<engine::Tween>(engine::Ref<engine::Object>(target),
                                                               std::max(0.0f, duration.value()), [] {}, apply));
  m_Tween->onComplete([self] {
    if (!self) return;
    self->m_Tween.reset();
    self->finish();
    self->sendEvent(self->finishEvent);
  });
}

void BNShake::onExit() { stop(); }

void BNShake::reset() {
  gameObject = {};
  distance = engine::FsmFloat(0.08f);
  duration = engine::FsmFloat(0.3f);
  shakes = engine::FsmInt(3);
  finishEvent = {};
}

void BNShake::stop() {
  if (!m_Tween) return;
  m_Tween->stop();
  m_Tween.reset();
  if (engine::Transform* target = m_Target.get()) target->setLocalPosition(m_Rest);
}
