#pragma once
// A refusal the player can see without sound: the object swings from side to side around where
// it stands and comes to rest exactly there. Main thread.
#include <memory>

#include "engine/fsm/fsm_params.h"
#include "engine/fsm/state_action.h"
#include "engine/object/registry.h"
#include "engine/object/transform.h"

namespace engine {
class Tween;
}  // namespace engine

// Shakes `gameObject` along its local x: `shakes` swings of up to `distance` (local units: world
// units for scene objects, canvas units for UI objects) dying away over `duration` seconds.
// Finishes, and sends `finishEvent`, when the object is back at rest; leaving the state first
// stops the shake and puts the object back. An object that does not resolve finishes at once.
class BNShake : public engine::FsmStateAction {
 public:
  engine::FsmOwnerDefault gameObject;
  engine::FsmFloat distance{0.08f};
  engine::FsmFloat duration{0.3f};
  engine::FsmInt shakes{3};
  engine::FsmEvent finishEvent;

  ~BNShake() override;
  void onEnter() override;
  void onExit() override;
  void reset() override;

  static void reflect(engine::ClassBuilder<BNShake>& b) {
    b.field("gameObject", &BNShake::gameObject)
        .field("distance", &BNShake::distance)
        .field("duration", &BNShake::duration)
        .field("shakes", &BNShake::shakes)
        .field("finishEvent", &BNShake::finishEvent);
  }

 private:
  void stop();

  std::shared_ptr<engine::Tween> m_Tween;
  engine::Ref<engine::Transform> m_Target;
  engine::Vec3 m_Rest;
};
