// Programmer errors at the engine's public calls trip OT_ASSERT before anything changes: the
// test's assert handler throws, and the world is the same afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/object/world.h"
#include "engine/platform/assert.h"
#include "engine/platform/result.h"

using namespace engine;

namespace {

// A type of its own lets the catch in the test take failed asserts alone; another exception passes
// through it and fails the test.
struct AssertTripped : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Turns a failed OT_ASSERT into an exception for the life of the object.
class AssertTrap {
 public:
  // setAssertHandler returns the handler it replaces, which is kept for the destructor. The new
  // handler throws, so control leaves the engine call at the assert and the lines after it never
  // run.
  AssertTrap()
      : previous_(setAssertHandler([](const char*, const char*, int, const std::string& msg) { throw AssertTripped(msg); })) {}
  ~AssertTrap() { setAssertHandler(std::move(previous_)); }

 private:
  AssertHandler previous_;
};

// Root ─ A ─ A1
//      └ B
struct Tree {
  SceneObject* root;
  SceneObject* a;
  SceneObject* a1;
  SceneObject* b;
};

// The pointers in the Tree are plain ones and are good only until the next World reset.
Tree buildTree() {
  World& w = World::get();
  SceneObject* root = w.createObject("Root");
  SceneObject* a = w.createObject("A", root);
  SceneObject* a1 = w.createObject("A1", a);
  SceneObject* b = w.createObject("B", root);
  return {root, a, a1, b};
}

// The hierarchy of the active scene with each object's component count and activity.
void describe(const SceneObject& o, std::string& out) {
  // With one component on each object, the tree from buildTree reads Root(1)[A(1)[A1(1)] B(1)]. A
  // changed name, order, parent, component count or activity therefore changes the string.
  out += o.name() + "(" + std::to_string(o.components().size()) + (o.activeInHierarchy() ? "" : ",inactive") + ")";
  if (o.childCount() == 0) return;
  out += "[";
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    if (i) out += " ";
    describe(*o.child(i), out);
  }
  out += "]";
}

std::string describeWorld() {
  std::string out;
  for (SceneObject* r : World::get().activeScene().rootObjects()) describe(*r, out);
  return out;
}

// The text given here is the one the value() case looks for, so that case also checks that the
// assert carries the Result's own error.
Result<int> failingResult() { return Error{"no such record"}; }

TEST(ProgrammerErrors, EachMisuseTripsTheAssertAndLeavesTheWorldAsItWas) {
  struct Case {
    const char* misuse;
    const char* message;  // a part of the assert's message
    std::function<void(Tree&)> act;
  } cases[] = {
      {"error() of a successful Status", "successful Status", [](Tree&) { (void)Status::success().error(); }},
      {"value() of a failed Result", "no such record", [](Tree&) { (void)failingResult().value(); }},
      {"error() of a Result with a value", "holds a value", [](Tree&) { (void)Result<int>(3).error(); }},
      {"Ref to a destroyed object, ->", "destroyed object",
       [](Tree&) {
         // The object is created and destroyed within the act, so it has left the world again
         // before the assert trips and the description still matches.
         Ref<SceneObject> gone(World::get().createObject("Gone"));
         World::get().destroyImmediate(gone.get());
         (void)gone->name();
       }},
      {"Ref to a destroyed object, *", "destroyed object",
       [](Tree&) {
         Ref<SceneObject> gone(World::get().createObject("Gone"));
         World::get().destroyImmediate(gone.get());
         (void)(*gone).name();
       }},
      {"empty Ref dereferenced", "destroyed object", [](Tree&) { (void)Ref<SceneObject>()->name(); }},
      {"reparent under its own child", "its own descendant", [](Tree& t) { World::get().reparent(*t.a, t.a1); }},
      {"reparent under itself", "its own descendant", [](Tree& t) { World::get().reparent(*t.a, t.a); }},
      {"no component attached", "no component", [](Tree& t) { t.a->attachComponent(nullptr); }},
      {"second Transform added", "already has its Transform", [](Tree& t) { t.b->addComponent<Transform>(); }},
      {"negative sibling index", "negative index", [](Tree& t) { t.b->transform()->setSiblingIndex(-1); }},
  };
  for (auto& c : cases) {
    World::get().reset();
    Tree tree = buildTree();
    // Taken once the tree is built and before the trap is set, so it holds the state just ahead of
    // the misuse.
    const std::string before = describeWorld();
    AssertTrap trap;
    try {
      c.act(tree);
      // Reached only when the act returns normally. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << c.misuse << ": no assert";
    } catch (const AssertTripped& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.misuse << ": got \"" << e.what() << "\"";
    }
    // Compared whether or not the assert tripped, while the trap is still in place.
    EXPECT_EQ(describeWorld(), before) << c.misuse;
  }
  World::get().reset();
}

}  // namespace
