/*
 * Checks how JSON files on disk become live objects, and what is reported when they cannot. Each
 * fixture test writes its own small files below a scratch folder and loads them as templates
 * through ObjectLoader, as scenes through SceneManager or as other resources through Resources. It
 * then looks at the objects, the error text and the captured log. Probe, the component used in
 * most of these files, records its awake and start calls in probeLog, which is how the tests see
 * the order of events. World, scene manager, resources and log are shared between tests, so the
 * fixture resets the engine before and after each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "test_classes.h"
#include "engine/testing/engine_reset.h"

using namespace engine;
namespace fs = std::filesystem;
using enginetest::Probe;
using enginetest::probeLog;

namespace {

// A scratch assets folder with Resources/ and Scenes/ that each test fills.
class SceneFiles : public ::testing::Test {
 protected:
  fs::path root;
  void SetUp() override {
    resetEngineForTests();
    // The process id and the test's name together give each test its own folder, so tests can run
    // in parallel processes.
    root = fs::temp_directory_path() / ("ot_scene_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left.
    fs::remove_all(root);
    fs::create_directories(root / "Resources" / "Templates");
    fs::create_directories(root / "Scenes");
    Resources::setRoot((root / "Resources").string());
    SceneManager::setSceneFolder((root / "Scenes").string());
    // The JSON files name the component by this text, so it has to be registered before a test
    // loads one.
    registerClass<Probe>("Probe", "Behaviour");
    probeLog().clear();
  }
  void TearDown() override {
    // The reset comes first, so the engine lets go of its objects and settings while the folder
    // they came from still exists.
    resetEngineForTests();
    fs::remove_all(root);
  }
  // `rel` starts at the scratch root and not at Resources, so a test can also place a file outside
  // both folders. Missing parent folders are made, and the file is closed by the end of the
  // statement.
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
};

TEST_F(SceneFiles, TemplateFieldsReferencesAndMethodsByName) {
  // A ref in a template starts below the template's root, so it reads Body/Button without Panel.
  // The root's Probe refers to children that come later in the file, so references can be resolved
  // only after the whole tree has been made.
  write("Resources/Templates/Panel.json", R"({
    "name": "Panel",
    "components": [{"type": "Probe", "count": 3, "speed": 2.5, "flag": true, "label": "hi",
                    "offset": [1, 2], "tint": "#FF000080", "steps": [1, 2, 3],
                    "texts": {"en": "Open", "zh-cn": "打开"},
                    "target": {"ref": "Body/Button"}, "other": {"ref": "Body", "component": "Probe"}}],
    "children": [{"name": "Body", "components": [{"type": "Probe"}],
                  "children": [{"name": "Button", "active": false}]}]
  })");
  SceneObject* panel = ObjectLoader::instantiate("Templates/Panel");
  ASSERT_NE(panel, nullptr);
  auto* p = panel->getComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->count, 3);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "hi");
  // Two numbers are enough for a Vec3, and z stays 0.
  EXPECT_EQ(p->offset, (Vec3{1, 2, 0}));
  // The fourth pair of digits is alpha: hexadecimal 80 is 128, which gives 128 / 255, about 0.502.
  EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(p->steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p->texts.at("zh-cn"), "打开");
  // Button is inactive and has to be found all the same, both by the reference and by find.
  EXPECT_EQ(p->target.get(), panel->find("Body/Button"));
  EXPECT_EQ(p->other.get(), panel->find("Body")->getComponent<Probe>());
  // The first entry is the root's, and its count is the 3 from the file and not the default 0.
  EXPECT_EQ(probeLog().front(), "Panel.awake count=3") << "fields are set before awake";

  auto& reg = ClassRegistry::get();
  EXPECT_TRUE(reg.invoke(*p, "Ping"));
  EXPECT_TRUE(reg.invoke(*p, "SetCount", 7.0f)) << "a float argument converts to an int parameter";
  EXPECT_TRUE(reg.invoke(*p, "Say", std::string("open")));
  // The conversion goes the other way here: an int argument reaches a float parameter, which the
  // call records as 2.000000.
  EXPECT_TRUE(reg.invoke(*p, "Scale", 2));
  // An unknown method is reported by the result and leaves no trace in `calls`, which is compared
  // below.
  EXPECT_FALSE(reg.invoke(*p, "Missing"));
  // Body has a Probe too, so a message that went down to the children would return 2.
  EXPECT_EQ(panel->sendMessage("Ping"), 1) << "only the root's components";
  EXPECT_EQ(p->calls, (std::vector<std::string>{"ping", "setCount 7", "say open", "scale 2.000000", "ping"}));
  // Reads the field back as JSON. The value is the 7 set by SetCount, not the 3 from the file.
  EXPECT_EQ(reg.find("Probe")->field("count")->write(*p), Json(7));
}

TEST_F(SceneFiles, AddComponentByClassName) {
  auto* o = World::get().createObject("O");
  // Adding by name returns the base type, so the cast is what proves that the named class was
  // made.
  EXPECT_NE(dynamic_cast<Probe*>(o->addComponent("Probe")), nullptr);
  LogCapture log;
  EXPECT_EQ(o->addComponent("NoSuchClass"), nullptr);
  EXPECT_TRUE(log.contains("unknown class \"NoSuchClass\""));
  EXPECT_EQ(o->addComponent("Transform"), nullptr) << "an object has one transform";
}

// One scene text that must be refused. `message` need only occur somewhere in the error, so it can
// stop before wording that does not matter.
struct BadFile {
  const char* what;
  const char* text;
  const char* message;  // expected in the error
};

TEST_F(SceneFiles, LoadErrorsNameFilePlaceAndName) {
  // Faults inside valid JSON are placed by a path: /objects/0/components/0 is the first component
  // of the first object. Bad JSON has no such path and is placed by line, here 3. The layer
  // 4294967297 is 2^32 + 1, which would become 1 if cut to 32 bits, and 3000000000 lies above the
  // largest int, 2147483647.
  const BadFile cases[] = {
      {"bad JSON", "{\n  \"objects\": [\n    {\"name\": \"A\",,}\n  ]\n}", "Broken.json:3:"},
      {"unknown class", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "at /objects/0/components/0: unknown class \"Nope\""},
      {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "cuont": 1}]}]})",
       "at /objects/0/components/0/cuont: unknown field \"cuont\" of class Probe"},
      {"field of the wrong type", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "x"}]}]})",
       "at /objects/0/components/0/count: expected a number"},
      {"unknown reference", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": {"ref": "A/Gone"}}]}]})",
       "unknown reference \"A/Gone\""},
      {"reference to a missing component",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": {"ref": "B"}}]}, {"name": "B"}]})",
       "unknown reference \"B\": the object has no"},
      {"unknown object key", R"({"objects": [{"name": "A", "chlidren": []}]})",
       "at /objects/0/chlidren: unknown key \"chlidren\""},
      {"missing template", R"({"objects": [{"template": "Templates/Nope"}]})", "missing template \"Templates/Nope\""},
      {"not a scene", R"({"roots": []})", "a scene needs \"objects\""},
      // Numbers a field cannot hold must not be cut to some other value.
      {"layer beyond an int", R"({"objects": [{"name": "A", "layer": 4294967297}]})",
       "at /objects/0/layer: expected an integer from -2147483648 to 2147483647"},
      {"layer beyond any integer", R"({"objects": [{"name": "A", "layer": 1e30}]})", "at /objects/0/layer: expected an integer"},
      {"int field beyond an int", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 3000000000}]}]})",
       "at /objects/0/components/0/count: expected a whole number from"},
      {"int field with a fraction", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 2.5}]}]})",
       "at /objects/0/components/0/count: expected a whole number from"},
      {"int list item beyond an int", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "steps": [1, -9e18]}]}]})",
       "at /objects/0/components/0/steps/1: expected a whole number from"},
      {"float field beyond a float", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": 1e300}]}]})",
       "at /objects/0/components/0/speed: number out of range"},
      // sscanf's %x would take the signs and give channels above 1.
      {"colour with signs", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "tint": "#-1-1-1"}]}]})",
       "at /objects/0/components/0/tint: expected a colour"},
      {"colour with blanks", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "tint": "# 1 2 3"}]}]})",
       "at /objects/0/components/0/tint: expected a colour"},
  };
  for (auto& c : cases) {
    // The same file is written anew for each case, so each load has to read it from disk again.
    write("Scenes/Broken.json", c.text);
    World::get().reset("Before");
    // Stands for the scene in play, which a failed load must leave untouched.
    World::get().createObject("Survivor");
    LogCapture log;
    Status st = SceneManager::loadSceneNow("Broken");
    // Ends the test when a bad file is accepted, as the error below exists only for a failed load.
    ASSERT_FALSE(st.ok()) << c.what;
    EXPECT_NE(st.error().find(c.message), std::string::npos) << c.what << ": " << st.error();
    EXPECT_NE(st.error().find("Broken.json"), std::string::npos) << c.what << ": names the file";
    EXPECT_TRUE(log.contains("cannot load scene \"Broken\"")) << c.what;
    EXPECT_EQ(SceneManager::activeScene().name, "Before") << c.what << ": the current scene stays";
    EXPECT_NE(World::get().findByPath("Survivor"), nullptr) << c.what;
    // Several rows contain a Probe and fail only at one of its fields or references. The empty log
    // shows that no component wakes until the whole file has been accepted.
    EXPECT_TRUE(probeLog().empty()) << c.what << ": nothing of the bad file woke up";
  }
  LogCapture log;
  // A scene with no file must also fail and be named in the log, through the same call.
  EXPECT_FALSE(SceneManager::loadSceneNow("Missing").ok());
  EXPECT_TRUE(log.contains("Missing.json"));
}

// Loads First, then asks for Second and follows the steps of the change: the request is only
// noted, processPendingLoad swaps the objects, the new ones wake, the subscribers are told, and
// starts come last.
TEST_F(SceneFiles, SceneLoadOrderAndPersistence) {
  write("Scenes/First.json", R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]},
                                             {"name": "Keeper", "components": [{"type": "Probe"}]}]})");
  write("Scenes/Second.json", R"({"objects": [{"name": "B", "components": [{"type": "Probe"}]}]})");
  std::vector<std::string> order;
  SceneManager::subscribeActiveSceneChanged([&](const SceneInfo& prev, const SceneInfo& next) {
    // Noting how many calls the log holds at this moment shows where the notification falls among
    // the awake and start calls.
    order.push_back("changed " + prev.name + "->" + next.name + " after " + std::to_string(probeLog().size()) + " calls");
  });
  SceneManager::subscribeActiveSceneChanged([&](const SceneInfo&, const SceneInfo&) { order.push_back("second subscriber"); });
  ASSERT_TRUE(SceneManager::loadSceneNow("First").ok());
  World::get().findByPath("Keeper")->setPersistent();
  // The reference turns false once its object is destroyed, so it can be tested without touching
  // the dead object.
  Ref<SceneObject> a(World::get().findByPath("A"));
  // Runs the starts that are still due from First before the log is cleared. Otherwise they would
  // mix with the calls of the second load.
  World::get().runStarts();
  probeLog().clear();

  SceneManager::loadScene("Second");
  EXPECT_TRUE(a) << "the load waits for the next frame";
  ASSERT_TRUE(SceneManager::processPendingLoad().ok());
  EXPECT_FALSE(a);
  EXPECT_NE(World::get().findByPath("Keeper"), nullptr);
  EXPECT_EQ(SceneManager::activeScene().name, "Second");
  // The notification comes after the new objects woke (awake) and before their start.
  EXPECT_EQ(probeLog(), (std::vector<std::string>{"B.awake count=0"}));
  World::get().runStarts();
  EXPECT_EQ(probeLog().back(), "B.start");
  // Two loads with two subscribers each make 4 entries. Entries 2 and 3 belong to the second load,
  // in the order of subscription.
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[2], "changed First->Second after 1 calls");
  EXPECT_EQ(order[3], "second subscriber");
}

// A level tears itself down before it asks for the next scene; if that scene cannot be loaded the
// player must land on the first scene, not on an empty screen.
TEST_F(SceneFiles, APendingLoadThatFailsGoesToTheFallbackScene) {
  write("Scenes/First.json", R"({"objects": [{"name": "Title"}]})");
  write("Scenes/Level.json", R"({"objects": [{"name": "Room"}]})");
  write("Scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "NoSuchClass"}]}]})");
  struct Case {
    const char* request;
    const char* fallback;
    const char* expectedScene;
  };
  // Both kinds of failure are covered: a scene with no file and a file that names an unknown
  // class. The last row has a fallback that does not exist, which must not matter when the request
  // itself loads.
  const Case cases[] = {
      {"Missing", "First", "First"},
      {"Broken", "First", "First"},
      {"Missing", "", "Level"},       // no fallback: the current scene stays
      {"First", "Missing", "First"},  // a good load never needs it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.request) + " with fallback \"" + c.fallback + "\"");
    // Each pass starts from Level again. Without this a pass that expects First could succeed on
    // the scene left by the pass before it.
    ASSERT_TRUE(SceneManager::loadSceneNow("Level").ok());
    SceneManager::setFallbackScene(c.fallback);
    SceneManager::loadScene(c.request);
    LogCapture log;
    (void)SceneManager::processPendingLoad();
    EXPECT_EQ(SceneManager::activeScene().name, c.expectedScene);
  }
  // Takes the fallback away again, as it is a static setting and not part of the fixture.
  SceneManager::setFallbackScene("");
}

TEST_F(SceneFiles, NestedTemplatesAndOverrides) {
  // The template gives its own name and a label, so the test can tell which values the scene
  // replaced and which it kept.
  write("Resources/Templates/Button.json", R"({"name": "Button", "components": [{"type": "Probe", "label": "btn"}]})");
  write("Scenes/WithTemplate.json", R"({"objects": [
     {"name": "Bar", "children": [{"template": "Templates/Button", "name": "Ok", "active": false}]}]})");
  ASSERT_TRUE(SceneManager::loadSceneNow("WithTemplate").ok());
  // The path uses Ok, the name written beside "template" in the scene, and not the template's own
  // name Button. The label, which the scene does not mention, still comes from the template.
  SceneObject* ok = World::get().findByPath("Bar/Ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->activeSelf());
  EXPECT_EQ(ok->getComponent<Probe>()->label, "btn");
}

// Every resource kept in a file loads one way: a missing file gives null and no line (the caller
// names the place that asked), a file that does not read gives null and one line naming the
// path, the file (once) and the reason.
TEST_F(SceneFiles, FileLoadersReportAFileThatDoesNotReadOnce) {
  // An empty type is enough: the test looks at whether an object comes back and at what is logged,
  // not at contents.
  struct Note {};
  Resources::registerFileLoader<Note>({".note"}, [](const std::string& file) -> Result<std::shared_ptr<Note>> {
    // The reason leaves out the file on purpose for this test: the log line must add it. The
    // broken template is the opposite case, where the reason already starts with the file and the
    // line must not name it twice.
    if (readTextFile(file).value().empty()) return Error{"an empty note"};
    return std::make_shared<Note>();
  });
  write("Resources/Notes/Full.note", "hello");
  write("Resources/Notes/Empty.note", "");
  write("Resources/Templates/Broken.json", "{");
  // Needed to spell out the expected lines, since the folder's name differs from run to run.
  const std::string resources = (root / "Resources").string();
  struct Case {
    const char* what;
    std::function<bool()> load;  // true when a resource came back
    bool loaded;
    std::string logged;  // the whole line, "" for none
  } cases[] = {
      {"a file that reads", [] { return Resources::load<Note>("Notes/Full") != nullptr; }, true, ""},
      {"a missing file", [] { return Resources::load<Note>("Notes/Gone") != nullptr; }, false, ""},
      {"a reason without the file", [] { return Resources::load<Note>("Notes/Empty") != nullptr; }, false,
       "Resources: cannot load \"Notes/Empty\": " + resources + "/Notes/Empty.note: an empty note"},
      {"a reason that starts with the file", [] { return Resources::load<ObjectTemplate>("Templates/Broken") != nullptr; },
       false, "Resources: cannot load \"Templates/Broken\": " + resources + "/Templates/Broken.json:1:2: bad JSON"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(c.load(), c.loaded) << c.what;
    // The exact number matters: a second line for the same failure, or a line for a file that is
    // merely missing, fails here.
    ASSERT_EQ(log.lines().size(), c.logged.empty() ? 0u : 1u) << c.what;
    if (!c.logged.empty()) {
      // rfind with position 0 asks whether the line starts with the text. More may follow, such as
      // the JSON parser's own detail after "bad JSON".
      EXPECT_EQ(log.lines()[0].rfind(c.logged, 0), 0u) << c.what << ": " << log.lines()[0];
    }
  }
}

TEST_F(SceneFiles, ResourcePathsCannotLeaveTheRoot) {
  // A nested path inside the root that must load, so that refusing everything would not pass the
  // test.
  write("Resources/Configs/Levels.json", "[]");
  // This file really exists, one level above Resources, so a path that reached it would give text
  // and fail the test.
  write("outside.json", "{\"secret\": 1}");
  // The name "link" has nothing suspicious in it. Only following the link shows that the file lies
  // outside, so checking the text of the path is not enough.
  fs::create_symlink(root / "outside.json", root / "Resources" / "link.json");
  EXPECT_TRUE(Resources::loadText("Configs/Levels").has_value());
  LogCapture log;
  // "Configs/../../outside" goes down one level and up two, which ends beside Resources. An
  // absolute path and an empty one are refused too.
  for (const char* bad : {"../outside", "Configs/../../outside", "/etc/passwd", "link", ""}) {
    EXPECT_FALSE(Resources::loadText(bad).has_value()) << bad;
  }
  EXPECT_TRUE(log.contains("refused path \"../outside\""));
  EXPECT_TRUE(log.contains("leads outside the resource folder"));
  EXPECT_FALSE(SceneManager::loadSceneNow("../Resources/Configs/Levels").ok());
}

TEST_F(SceneFiles, ASceneLinkCannotLeaveTheSceneFolder) {
  write("outside/Elsewhere.json", R"({"objects": [{"name": "Planted"}]})");
  write("Scenes/Real.json", R"({"objects": [{"name": "Inside"}]})");
  // A link to a single file.
  fs::create_symlink(root / "outside" / "Elsewhere.json", root / "Scenes" / "Planted.json");
  // A link to a whole folder. Here the scene file itself is an ordinary file, and it is a folder
  // on the way to it that leads out.
  fs::create_symlink(root / "outside", root / "Scenes" / "Linked");
  fs::create_directories(root / "Scenes" / "Sub");
  // The counterpart: this link points to another scene in the same folder, so refusing every link
  // would be wrong.
  fs::create_symlink(root / "Scenes" / "Real.json", root / "Scenes" / "Sub" / "Alias.json");
  World::get().reset("Before");
  LogCapture log;
  for (const char* name : {"Planted", "Linked/Elsewhere"}) {
    // The question and the load have to agree, or a caller that asks first would be told of a
    // scene it cannot load.
    EXPECT_FALSE(SceneManager::sceneExists(name)) << name;
    EXPECT_FALSE(SceneManager::loadSceneNow(name).ok()) << name;
    // The file outside holds an object named Planted, so finding it would mean that its contents
    // reached the world.
    EXPECT_EQ(World::get().findByPath("Planted"), nullptr) << name;
  }
  EXPECT_TRUE(log.contains("refused scene \"Planted\": it leads outside the scene folder"));
  // A link that stays inside the folder is still a scene.
  EXPECT_TRUE(SceneManager::loadSceneNow("Sub/Alias").ok());
  // Inside is the object from Real.json, which proves that the link was followed to its target.
  EXPECT_NE(World::get().findByPath("Inside"), nullptr);
}

}  // namespace

namespace {

// Fields and methods declared in a base class are registered on the derived class.
struct BaseWithFields : engine::Behaviour {
  // A plain member of a class that is itself not registered, so the registry can learn of it only
  // through the derived class.
  int shared = 0;
  void bump() { ++shared; }
};
struct DerivedProbe : BaseWithFields {
  // The member pointers have the type of BaseWithFields and not of DerivedProbe, so field and
  // method must accept pointers to members of a base class.
  static void reflect(engine::ClassBuilder<DerivedProbe>& b) {
    b.field("shared", &BaseWithFields::shared).method("Bump", &BaseWithFields::bump);
  }
};

TEST(Registry, MembersOfABaseClassRegisterOnTheDerivedClass) {
  engine::registerClass<DerivedProbe>("DerivedProbe", "Behaviour");
  // The component stands alone, without an object or a world: reading fields and invoking methods
  // need just the instance and its registered class.
  DerivedProbe p;
  engine::FieldContext ctx("test", "");
  // Reading sets `shared` to 4 and Bump then adds 1, so the 5 below needs both the field and the
  // method to act on the same base member.
  ASSERT_TRUE(engine::ClassRegistry::get().readFields(p, engine::Json{{"shared", 4}}, ctx).ok());
  EXPECT_TRUE(engine::ClassRegistry::get().invoke(p, "Bump"));
  EXPECT_EQ(p.shared, 5);
}

}  // namespace
