// The filtering 2D raycaster and the pointer listener: which objects are hit, in which order,
// and how listeners run, add and remove their callbacks.
#include "ui/ot_event_trigger_listener.h"
#include "ui_pointer_fixture.h"

namespace {

using ui_test::PointerWorld;

// A filter whose answer the test sets. Put beside a listener it gives one object two filters with
// separate answers; put on a parent it shows whose filters count for a hit.
class FixedFilter : public engine::Behaviour, public IOTRaycastFilter {
 public:
  bool valid = true;
  bool IsRaycastValid() const override { return valid; }
};

// Which filters sit on the front box itself; the switch in the test builds each arrangement.
enum class Filters { None, ListenerOff, ListenerOn, OneValidOneNot, TwoInvalid };

struct FilterCase {
  const char* name;
  Filters front;
  std::vector<std::string> hits;  // names, in the raycaster's order
};

class RaycastFiltering : public PointerWorld, public ::testing::WithParamInterface<FilterCase> {};

// Both boxes cover the same screen point, Front at depth 0 and Back at depth 1, so Front comes
// first whenever it is hit. The names are compared as a whole list, so a wrong order or an object
// listed twice fails as well as a missing one.
TEST_P(RaycastFiltering, DropsObjectsWhoseFiltersAllRefuse) {
  engine::SceneObject* front = box("Front", {320, 568}, 0);
  box("Back", {320, 568}, 1);
  // A filter on a parent does not count for its child.
  engine::SceneObject* parentOfFront = engine::World::get().createObject("Parent");
  // The parent refuses in every row. If its answer reached the child, Front would be missing even
  // in the row without filters. It has no collider, so it cannot turn up among the hits itself.
  parentOfFront->addComponent<FixedFilter>()->valid = false;
  front->transform()->setParent(parentOfFront->transform(), true);

  switch (GetParam().front) {
    case Filters::None:
      break;
    case Filters::ListenerOff:
      OTEventTriggerListener::Get(front)->RaycasetValid = false;
      break;
    case Filters::ListenerOn:
      // Get adds the listener when the object has none. The flag is left as it comes, so this row
      // also fixes that a new listener accepts rays.
      OTEventTriggerListener::Get(front);
      break;
    case Filters::OneValidOneNot:
      OTEventTriggerListener::Get(front)->RaycasetValid = false;
      front->addComponent<FixedFilter>()->valid = true;
      break;
    case Filters::TwoInvalid:
      OTEventTriggerListener::Get(front)->RaycasetValid = false;
      front->addComponent<FixedFilter>()->valid = false;
      break;
  }

  // The raycaster is called directly with hand-made data, so neither the input module nor a frame
  // takes part; the position is the one thing set besides the event system.
  engine::PointerEventData data(eventSystem);
  data.position = {320, 568};
  std::vector<engine::RaycastResult> results;
  raycaster->raycast(data, results);
  std::vector<std::string> names;
  for (auto& r : results) names.push_back(r.gameObject->name());
  EXPECT_EQ(GetParam().hits, names);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RaycastFiltering,
    ::testing::Values(FilterCase{"NoFilterIsAlwaysHit", Filters::None, {"Front", "Back"}},
                      FilterCase{"SwitchedOffListenerIsTransparent", Filters::ListenerOff, {"Back"}},
                      FilterCase{"ListenerOnIsHit", Filters::ListenerOn, {"Front", "Back"}},
                      FilterCase{"OneValidFilterIsEnoughAndHitsOnce", Filters::OneValidOneNot, {"Front", "Back"}},
                      FilterCase{"AllFiltersRefusing", Filters::TwoInvalid, {"Back"}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(PointerWorld, ATransparentObjectPassesTheClickToTheOneBeneath) {
  engine::SceneObject* front = box("Front", {320, 568}, 0);
  engine::SceneObject* back = box("Back", {320, 568}, 1);
  std::vector<std::string> clicks;
  struct Sink {
    std::vector<std::string>* out;
    void onClick(engine::SceneObject* go, engine::PointerEventData&) { out->push_back(go->name()); }
  } sink{&clicks};
  // The delegate keeps the address of sink, so sink has to outlive both taps. One delegate serves
  // both listeners, and the object passed to onClick tells which box was clicked.
  auto clickOf = OTEventTriggerListener::VoidDelegate1::Bind<&Sink::onClick>(&sink);
  OTEventTriggerListener::Get(front)->OnClick.add(clickOf);
  OTEventTriggerListener::Get(back)->OnClick.add(clickOf);

  tap({320, 568});
  // Refusing rays takes effect on the next tap without rebuilding anything. Each tap ends with a
  // frame free of touches, so the second one is a new press, and it lands on Back.
  OTEventTriggerListener::Get(front)->RaycasetValid = false;
  tap({320, 568});
  EXPECT_EQ((std::vector<std::string>{"Front", "Back"}), clicks);
}

// Writes its own name on each call, so that the order of calls and repeated ones show in a shared
// list.
struct Counter {
  std::vector<std::string>* out;
  std::string name;
  void hit(engine::SceneObject*, engine::PointerEventData&) { out->push_back(name); }
};

// The handlers are called directly, which leaves just the callback list under test. It goes from
// a, b, a to a, b, then to b, and the last removal leaves it at b.
TEST_F(PointerWorld, ListenerCallbacksRunInOrderAndRemoveTheLatestEqualOne) {
  engine::SceneObject* o = engine::World::get().createObject("O");
  OTEventTriggerListener* listener = OTEventTriggerListener::Get(o);
  // Asking a second time must give the same component back. A second listener would split the
  // callbacks, and each would answer the raycaster as a filter of its own.
  EXPECT_EQ(OTEventTriggerListener::Get(o), listener);
  EXPECT_EQ(o->getComponents<OTEventTriggerListener>().size(), 1u);

  std::vector<std::string> calls;
  Counter a{&calls, "a"}, b{&calls, "b"};
  using D = OTEventTriggerListener::VoidDelegate1;
  listener->OnDown.add(D::Bind<&Counter::hit>(&a));
  listener->OnDown.add(D::Bind<&Counter::hit>(&b));
  listener->OnDown.add(D::Bind<&Counter::hit>(&a));  // twice: runs twice
  engine::PointerEventData data(eventSystem);
  listener->onPointerDown(data);
  EXPECT_EQ((std::vector<std::string>{"a", "b", "a"}), calls);

  // Built again from the same target and method, it takes out the latest "a": the earliest one
  // stays ahead of "b".
  listener->OnDown.remove(D::Bind<&Counter::hit>(&a));
  calls.clear();
  listener->onPointerDown(data);
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), calls);
  listener->OnDown.remove(D::Bind<&Counter::hit>(&a));
  listener->OnDown.remove(D::Bind<&Counter::hit>(&a));  // not there any more: nothing
  calls.clear();
  listener->onPointerDown(data);
  listener->onPointerUp(data);  // an empty list does nothing
  EXPECT_EQ((std::vector<std::string>{"b"}), calls);
}

// The callback changes the list that is being run at that moment. The first click must get through
// this, and the second must find the list empty, which leaves the count at 1.
TEST_F(PointerWorld, ACallbackMayRemoveItselfWhileTheListRuns) {
  engine::SceneObject* o = engine::World::get().createObject("O");
  OTEventTriggerListener* listener = OTEventTriggerListener::Get(o);
  struct Once {
    OTEventTriggerListener* listener;
    int calls = 0;
    void hit(engine::SceneObject*, engine::PointerEventData&) {
      ++calls;
      // The delegate is built anew here; it matches the added one because target and method are
      // the same, so no handle has to be kept.
      listener->OnClick.remove(OTEventTriggerListener::VoidDelegate1::Bind<&Once::hit>(this));
    }
  } once{listener};
  listener->OnClick.add(OTEventTriggerListener::VoidDelegate1::Bind<&Once::hit>(&once));
  engine::PointerEventData data(eventSystem);
  listener->onPointerClick(data);
  listener->onPointerClick(data);
  EXPECT_EQ(once.calls, 1);
}

}  // namespace
