// otlevel validate run as authors run it, on a tiny valid content tree and on copies of it that
// each hold one fault: the finding names the file, the JSON path and the fault, and the tool
// exits 1; the tiny tree and the shipped content pass with 0; bad usage exits 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "otlevel_run.h"

namespace fs = std::filesystem;

namespace {

// The master copy, which the tests only read; edits go to the copy in `dir`.
const fs::path kTiny = fs::path(OT_TEST_DATA) / "otlevel" / "tiny";

// A fresh copy of the tiny tree per test, so each fault stands alone.
class TinyTree : public ::testing::Test {
 protected:
  // The copy's folder is named after the running test and the process, so tests running in
  // parallel, even rows of the same parameterized test, never edit each other's files.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterized names contain slashes, as in Validate/OneFault and
    // IsFoundWithItsPlaceAndExits1/UnknownClass. Left in, they would split the name into nested
    // folders; with underscores it remains a single folder under the temporary directory.
    for (char& c : name)
      if (c == '/') c = '_';
    dir = fs::temp_directory_path() / ("otlevel_validate_" + name + "_" + std::to_string(getpid()));
    // The recursive copy has no overwrite option and throws when a target file already exists, so
    // remains of an earlier run under the same process id must go first.
    fs::remove_all(dir);
    fs::copy(kTiny, dir, fs::copy_options::recursive);
  }
  // GoogleTest calls this after a failed assertion too, so a failing test leaves no tree behind;
  // to inspect a broken copy, disable this line for the run.
  void TearDown() override { fs::remove_all(dir); }

  // Replaces the one occurrence of `from` in the tree's file; fails the test when it is absent.
  void edit(const std::string& file, const std::string& from, const std::string& to) {
    // Reads the whole file, swaps the text in memory and writes everything back. The match is on
    // exact text, spaces included, so reformatting a file of the tiny tree can break the rows that
    // edit it.
    std::ifstream in(dir / file);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    // The search takes the first match, so `from` must be long enough for its first match to be
    // the intended place. That is why the UnknownClass row quotes the size along with the type.
    auto at = s.find(from);
    // A fatal assertion returns from this function only, not from the test that called it. The
    // test goes on with an unedited tree, and the failure recorded here tells the reader why the
    // later checks fail as well.
    ASSERT_NE(at, std::string::npos) << file << " lacks " << from;
    s.replace(at, from.size(), to);
    // The temporary stream closes at the end of the statement, so the new text is on disk before
    // the tool is started.
    std::ofstream(dir / file, std::ios::trunc) << s;
  }

  // Root of this test's copy. The tests put it between single quotes in the command, since the
  // command goes through a shell.
  fs::path dir;
};

TEST_F(TinyTree, PassesWithASummary) {
  ToolRun run = otlevel("validate '" + dir.string() + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  // The counts describe the tiny tree and must change with it. The two scenes are Level1 and
  // StageScene, the two atlases ItemAtlas and StageUIAtlas, and the seven tables LevelCfg,
  // LevelItemCfg, BagItemCfg, BagItemCombineCfg, TipCfg, AnswerCfg and AchievementCfg.
  EXPECT_NE(run.output.find("ok: 2 scenes, 1 templates, 1 clips, 2 atlases, 7 tables"), std::string::npos) << run.output;
}

// One row of the fault table: a single text replacement in one file, and what validate must say
// about it. The members are plain pointers to string literals, which live as long as the program,
// so rows can be copied freely into the test parameters.
struct Fault {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  // Relative to the root of the tree. The finding may name another file, because a change in one
  // table can break a reference held by another.
  const char* file;
  const char* from;
  // May be empty, which deletes the matched text, as the row that strips an atlas sprite's rect
  // does.
  const char* to;
  // Searched for as literal text anywhere in the output, so a row may leave out the file name or
  // stop before the suggested fix.
  const char* finding;  // the line validate prints must hold this
};

// Raw strings let the JSON stand as it does in the files. Paths count from 0 while pages and
// levels count from 1, so answer page 2 is reported at /1/LangTxt. Some rows edit one file and
// expect the finding in another: changing LevelID 1 to 2 in TipCfg leaves AnswerID 1 in LevelCfg
// without a hint, and LevelCfg is the file named. An edit may cause further findings; only the
// listed one is looked for.
const Fault kFaults[] = {
    {"SceneKeyTheLoaderRefuses", "Scenes/Level1.json", R"({"name": "Door", )", R"({"name": "Door", "colour": 1, )",
     "Scenes/Level1.json: /objects/1/children/0/colour: unknown key \"colour\"; fix: remove it or use one of name, tag"},
    {"StateWithoutName", "Scenes/Level1.json", R"({"name": "Taken",)", "{",
     "Scenes/Level1.json: /objects/1/children/4/stateMachines/0/states/1: lacks the required \"name\""},
    {"UnknownClass", "Scenes/Level1.json", R"("type": "BoxCollider2D", "size": [1, 2])", R"("type": "BoxColider2D", "size": [1, 2])",
     "Scenes/Level1.json: /objects/1/children/0/components/1: unknown class \"BoxColider2D\""},
    {"UnknownField", "Scenes/Level1.json", R"("size": [1, 2])", R"("sise": [1, 2])",
     "Scenes/Level1.json: /objects/1/children/0/components/1/sise: unknown field \"sise\" of class BoxCollider2D"},
    {"UnknownAction", "Scenes/Level1.json", R"("type": "BNAchievement")", R"("type": "BNAchievment")",
     "unknown action \"BNAchievment\""},
    {"UnknownMethod", "Scenes/Level1.json", R"("method": "Press")", R"("method": "Ring")",
     "Scenes/Level1.json: /objects/1/children/3/components/1/onClick/0: \"Button\" has no method \"Ring\"; fix: call a method"},
    {"DanglingObjectReference", "Scenes/Level1.json", "Stage1/Lamp/Light", "Stage1/Lamp/Lite",
     "unknown reference \"Stage1/Lamp/Lite\": no such object"},
    {"MissingSprite", "Scenes/Level1.json", R"("sprite": "Art/Dot"})", R"("sprite": "Art/Dots"})",
     "Scenes/Level1.json: /objects/1/children/0/components/0/sprite: missing resource \"Art/Dots\""},
    {"MissingAtlasKey", "Scenes/Level1.json", "ItemAtlas#Key", "ItemAtlas#Kay", "missing resource \"SpriteAtlas/ItemAtlas#Kay\""},
    {"MissingTemplate", "Scenes/Level1.json", R"("template": "Parts/Lamp")", R"("template": "Parts/Lantern")",
     "Scenes/Level1.json: /objects/1/children/1/template: missing template \"Parts/Lantern\""},
    {"UnheardEvent", "Scenes/Level1.json", R"("transitions": {"PICKED": "Taken"})", R"("transitions": {"PICK": "Taken"})",
     "event \"PICKED\" is sent but no state machine listens to it"},
    {"TemplateAgainstItsSchema", "Resources/Parts/Lamp.json", R"("children": [{"name": "Light", "components": [{"type": "SpriteRenderer", "sprite": "Art/Dot"}]}])",
     R"("children": {})", "Resources/Parts/Lamp.json: /children: is object {}, expected array"},
    {"ClipProperty", "Resources/Anim/Blink.json", R"("property": "active")", R"("property": "visible")",
     "Resources/Anim/Blink.json: /curves/0/property: \"visible\" is not an allowed value; fix: use one of \"position\""},
    {"AtlasSpriteWithoutRect", "Resources/SpriteAtlas/ItemAtlas.json", R"("rect": [4, 4, 128, 128], )", "",
     "Resources/SpriteAtlas/ItemAtlas.json: /sprites/0: lacks the required \"rect\""},
    {"UnreadableJson", "Resources/Configs/TipCfg.json", "}}]", "}]",
     "Resources/Configs/TipCfg.json: /: "},
    {"NumberPastADoubleInAScene", "Scenes/Level1.json", R"("size": [1, 2])", R"("size": [1e400, 2])",
     "number overflow parsing '1e400'"},
    {"PickUpOfAnItemNoTableHas", "Scenes/Level1.json", R"("ItemID": 1)", R"("ItemID": 9)",
     "Scenes/Level1.json: /objects/1/children/4/stateMachines/0/states/0/actions/0/ItemID: no bag item 9; "
     "fix: add a row with ID 9 to Configs/BagItemCfg.json or use one of 1"},
    {"AchievementNoTableHas", "Scenes/Level1.json", R"("AchievementID": 1)", R"("AchievementID": 7)",
     "/actions/1/AchievementID: no achievement 7; fix: add a row with ID 7 to Configs/AchievementCfg.json or use one of 1"},
    {"SoundById", "Scenes/Level1.json", R"("audioID": "Click")", R"("audioID": "Clack")",
     "/actions/0/audioID: no sound \"Clack\"; fix: add Resources/Audio/Clack.wav"},
    {"LevelPathNamingNoScene", "Resources/Configs/LevelCfg.json", R"("Path": "Level1")", R"("Path": "Level9")",
     "Resources/Configs/LevelCfg.json: /0/Path: no scene \"Level9\" for level s1; fix: add Scenes/Level9.json or use one of Level1"},
    {"AnswerIdWithoutHint", "Resources/Configs/TipCfg.json", R"("LevelID": 1)", R"("LevelID": 2)",
     "Resources/Configs/LevelCfg.json: /0/AnswerID: no hint for AnswerID 1; fix: add a row with LevelID 1 to Configs/TipCfg.json"},
    {"AnswerIdWithoutAnswerPages", "Resources/Configs/LevelCfg.json", R"("AnswerID": 1)", R"("AnswerID": 5)",
     "Resources/Configs/LevelCfg.json: /0/AnswerID: no answer page for AnswerID 5"},
    {"NextLevelUnknown", "Resources/Configs/LevelCfg.json", R"("NextID": "")", R"("NextID": "s2")", "/0/NextID: no level s2"},
    {"LevelWithoutLevelItems", "Resources/Configs/LevelItemCfg.json", R"("ID": "s1")", R"("ID": "s2")",
     "Resources/Configs/LevelCfg.json: /0/ID: no level item row for level s1"},
    {"AchievementCountUnlikeTheTable", "Resources/Configs/LevelItemCfg.json", R"("AchievementCount": 1)", R"("AchievementCount": 2)",
     "/0/AchievementCount: level s1 counts 2 achievements but Configs/AchievementCfg.json gives it 1"},
    {"AchievementOfNoLevel", "Resources/Configs/AchievementCfg.json", R"("Level": 1)", R"("Level": 4)",
     "Resources/Configs/AchievementCfg.json: /0/Level: no level number 4"},
    {"AchievementPicture", "Resources/Configs/AchievementCfg.json", R"(["Art/Dot",)", R"(["Art/Star",)",
     "Resources/Configs/AchievementCfg.json: /0/Path/0: no sprite \"Art/Star\""},
    {"ItemIconNotInTheItemAtlas", "Resources/Configs/BagItemCfg.json", R"("IconUrl": "Key")", R"("IconUrl": "Lock")",
     "Resources/Configs/BagItemCfg.json: /0/IconUrl: no icon \"Lock\" in SpriteAtlas/ItemAtlas"},
    {"UseTargetNamingNoObject", "Resources/Configs/BagItemCfg.json", R"("UseTarget": ["Door"])", R"("UseTarget": ["Window"])",
     "Resources/Configs/BagItemCfg.json: /0/UseTarget/0: item 1 is used on \"Window\", which names no object of scene Level1"},
    {"CombinationUnknown", "Resources/Configs/BagItemCfg.json", R"("IsCanCombine": false)", R"("IsCanCombine": true)",
     "/0/CombineItemID: no combination 0; fix: add a row with ID 0 to Configs/BagItemCombineCfg.json"},
    {"RowValueOfTheWrongType", "Resources/Configs/TipCfg.json", R"("en": "The key opens the door.")", R"("en": 3)",
     "Resources/Configs/TipCfg.json: /0/LangTxt/en: expected a string, got an integer, so the game cannot read the table"},
    {"RowSwitchNotABoolean", "Resources/Configs/BagItemCfg.json", R"("IsCanCombine": false)", R"("IsCanCombine": "no")",
     "Resources/Configs/BagItemCfg.json: /0/IsCanCombine: IsCanCombine is \"no\", not true or false"},
    {"ComponentTypeNotAString", "Scenes/Level1.json", R"({"type": "Camera"})", R"({"type": {"class": "Camera"}})",
     "Scenes/Level1.json: /objects/0/components/0/type: is object"},
    {"ObjectNameNotAString", "Scenes/Level1.json", R"({"name": "Door", )", R"({"name": 7, )",
     "Scenes/Level1.json: /objects/1/children/0/name: is integer 7, expected string"},
    {"EmptyLevelItemId", "Resources/Configs/LevelItemCfg.json", R"("ID": "s1")", R"("ID": "")",
     "Resources/Configs/LevelItemCfg.json: /0/ID: no level \"\"; fix: add a row with ID \"\" to Configs/LevelCfg.json"},
    {"MissingTable", "Resources/Configs/BagItemCombineCfg.json", "[]", "{}", "Resources/Configs/BagItemCombineCfg.json: /: the table is not a list of rows"},
    // A text that follows the player's language, in a scene, without one of the languages.
    {"LanguageTextIncomplete", "Scenes/Level1.json", R"(, "ko": "울리기")", "",
     "Scenes/Level1.json: /objects/1/children/2/components/3/LangTxt: the text Ring has no \"ko\" version; fix: write it in each of"},
    // Each level complete: its row in step with the order, its tile, hint, answer pages and achievements.
    {"LevelIdOutOfStep", "Resources/Configs/LevelCfg.json", R"("ID": "s1")", R"("ID": "s7")",
     "Resources/Configs/LevelCfg.json: /0/ID: level 1 has the ID s7; fix: call it s1"},
    {"LevelOrderWithAGap", "Resources/Configs/LevelCfg.json", R"("Order": 0)", R"("Order": 2)",
     "Resources/Configs/LevelCfg.json: /0/Order: level s1 has Order 2 but is level 1 of the order"},
    {"LastLevelLeadingOn", "Resources/Configs/LevelCfg.json", R"("NextID": "")", R"("NextID": "s1")",
     "Resources/Configs/LevelCfg.json: /0/NextID: level s1 leads to s1 but it is the last level; fix: set NextID to \"\""},
    {"TilePictureMissing", "Resources/SpriteAtlas/StageUIAtlas.json", R"("name": "1")", R"("name": "01")",
     "Resources/Configs/LevelCfg.json: /0: level s1 has no tile picture \"1\" in SpriteAtlas/StageUIAtlas; fix: draw "
     "Resources/SpriteAtlas/StageUIAtlas/1.svg"},
    {"NoTileInLevelSelect", "Scenes/StageScene.json", R"({"name": "Tile1", "components": [{"type": "MZStageItem"}]})",
     R"({"name": "Tile1"})", "Scenes/StageScene.json: /: level s1 (number 1) has no tile: level select holds 0"},
    {"HintWithoutALanguage", "Resources/Configs/TipCfg.json", R"(, "ko": "열쇠로 문을 열 수 있어요.")", "",
     "Resources/Configs/TipCfg.json: /0/LangTxt: the hint of level s1 has no \"ko\" text; fix: write it in each of zh-cn, zh-hk, jp, ko, en"},
    {"AnswerPageWithAnEmptyText", "Resources/Configs/AnswerCfg.json", R"("jp": "鍵をドアまでドラッグしましょう。")", R"("jp": "")",
     "Resources/Configs/AnswerCfg.json: /1/LangTxt: answer page 2 of level s1 has no \"jp\" text"},
    {"AnswerPageWithoutPicture", "Resources/Configs/AnswerCfg.json", R"({"LevelID": 1, "TipImg": "Art/Dot", )", R"({"LevelID": 1, )",
     "Resources/Configs/AnswerCfg.json: /0/TipImg: answer page 1 of level s1 has no picture"},
    {"OneAnswerPage", "Resources/Configs/AnswerCfg.json", R"(,
{"LevelID": 1, "TipImg": "Art/Dot", "LangTxt": {"en": "Take the key)", R"(,
{"LevelID": 9, "TipImg": "Art/Dot", "LangTxt": {"en": "Take the key)",
     "Resources/Configs/LevelCfg.json: /0/AnswerID: level s1 has 1 answer page; fix: give it 2 to 4 pages"},
    {"LevelWithoutAchievement", "Resources/Configs/AchievementCfg.json", R"("Level": 1)", R"("Level": 2)",
     "Resources/Configs/LevelCfg.json: /0: level s1 has no achievement; fix: add a row with \"Level\": 1 to Configs/AchievementCfg.json"},
    {"AchievementWithOnePicture", "Resources/Configs/AchievementCfg.json", R"(["Art/Dot", "Art/Dot"])", R"(["Art/Dot"])",
     "Resources/Configs/AchievementCfg.json: /0/Path: achievement 1 of level s1 lacks its pictures"},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

// Joins the fresh tree with a row of the table: the fixture is set up anew for each row, so one
// row's edit cannot reach the next.
class OneFault : public TinyTree, public ::testing::WithParamInterface<Fault> {};

TEST_P(OneFault, IsFoundWithItsPlaceAndExits1) {
  const Fault& fault = GetParam();
  edit(fault.file, fault.from, fault.to);
  ToolRun run = otlevel("validate '" + dir.string() + "'");
  // A tool killed by a signal gives -1 and bad usage gives 2, so this tells a reported fault from
  // a crash or a wrong command line.
  EXPECT_EQ(run.status, 1) << run.output;
  // Checked apart from the status, because exit 1 alone could come from a different finding. The
  // output holds standard error as well, so it does not matter which stream the tool prints to.
  EXPECT_NE(run.output.find(fault.finding), std::string::npos) << "expected: " << fault.finding << "\ngot:\n" << run.output;
}

// The generator names tests after their row, as in
// Validate/OneFault.IsFoundWithItsPlaceAndExits1/UnknownClass. Without it they would be numbered,
// and inserting a row would rename the ones after it.
INSTANTIATE_TEST_SUITE_P(Validate, OneFault, ::testing::ValuesIn(kFaults),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ValidateUsage, BadCommandLinesExit2WithAReason) {
  // Exists but has no Scenes folder, which sets it apart from the first case, where the path
  // itself does not exist.
  const fs::path empty = fs::temp_directory_path() / ("otlevel_validate_empty_" + std::to_string(getpid()));
  fs::create_directories(empty);
  struct Case {
    std::string args;
    std::string message;
  } cases[] = {
      {"validate /no/such/tree", "/no/such/tree is not a folder"},
      {"validate '" + empty.string() + "'", "holds no Scenes/ folder"},
      {"validate --strict", "usage: otlevel validate [ASSETS_DIR] [SCENE...]"},
      {"validate --assets", "usage:"},
  };
  for (auto& c : cases) {
    ToolRun run = otlevel(c.args);
    // Exit 2 is kept for commands that cannot be carried out, such as --assets with no folder
    // after it, while 1 means that content was read and found faulty.
    EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
  }
  // The loop uses only non-fatal checks, so all four cases run and this cleanup is reached even
  // when one of them fails.
  fs::remove_all(empty);
}

TEST(ValidateShippedContent, PassesAsAPositionalTreeAndThroughAssets) {
  // The same folder given in both accepted ways. The explicit std::string is needed because two
  // string literals cannot be joined with +.
  for (std::string args : {std::string("validate '") + OT_TEST_ASSETS + "'", std::string("validate --assets '") + OT_TEST_ASSETS + "'"}) {
    ToolRun run = otlevel(args);
    EXPECT_EQ(run.status, 0) << args << "\n" << run.output;
    // Only the start of the summary is checked, unlike for the tiny tree, so adding scenes or
    // tables to the shipped content does not break this test.
    EXPECT_NE(run.output.find("ok: "), std::string::npos) << run.output;
  }
}

}  // namespace
