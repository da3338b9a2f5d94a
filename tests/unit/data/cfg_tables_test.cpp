/*
 * Loads small JSON arrays into four tables, one for each configuration template, and checks what
 * they hold, what they log and what they refuse. The tables share the record type Row and differ
 * in shape: one record per key, a group per key, one record per pair of keys, or a plain list. A
 * table accepts Init once, while Reload can replace its content later. Helpers written as
 * templates run the same steps on the four tables, so a rule common to them is checked in one
 * place.
 */
#include "data/cfg_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// A record with one key and a name to tell duplicates apart.
struct Row : ITabItemWith2Key<int, std::string> {
  int ID = 0;
  std::string Name;
  int GetKey1() const override { return ID; }
  std::string GetKey2() const override { return Name; }
  // Pairs each JSON key with the member it fills. The loader checks values against the member's
  // type, which is why a string under ID is reported as a wrong type further down.
  static constexpr auto Fields() { return std::make_tuple(OTFieldOf("ID", &Row::ID), OTFieldOf("Name", &Row::Name)); }
};

// Each table passes itself as the first template argument. The keyed and group tables look rows up
// by ID alone, and the pair table by ID and then Name.
struct KeyTable : CCfg1KeyMgrTemplate<KeyTable, int, Row> {};
struct GroupTable : CCfg1GroupMgrTemplate<GroupTable, int, Row> {};
struct PairTable : CCfg2KeyMgrTemplate<PairTable, int, std::string, Row> {};
struct ListTable : CCfgListMgrTemplate<ListTable, Row> {};

// Builds the JSON text of an array, so {{1, "a"}} becomes [{"ID":1,"Name":"a"}]. Names go in
// unescaped and must not contain quotes or backslashes.
std::string rows(std::initializer_list<std::pair<int, const char*>> items) {
  std::string text = "[";
  for (const auto& [id, name] : items) {
    // The text is one character long until the first record is added, so only later records get a
    // comma in front.
    if (text.size() > 1) text += ",";
    text += "{\"ID\":" + std::to_string(id) + ",\"Name\":\"" + name + "\"}";
  }
  return text + "]";
}

TEST(KeyedTable, KeepsTheFirstRecordOfADuplicatedKeyInKeyOrder) {
  engine::LogCapture log;
  KeyTable table;
  // A repeated key does not fail the load here, unlike in the pair table: it is logged and the
  // later record is dropped.
  EXPECT_TRUE(table.Init(rows({{2, "first"}, {1, "one"}, {2, "second"}})));
  ASSERT_EQ(table.ItemTable().size(), 2u);
  EXPECT_EQ(table.ItemTable().begin()->first, 1);
  EXPECT_EQ(table.GetConfig(2)->Name, "first");
  EXPECT_EQ(table[1]->Name, "one");
  // The placeholders are part of the expected line, as the message is logged with {0} and the
  // others left unfilled.
  EXPECT_TRUE(log.contains("[ERROR] Failed to init TabManager:{0}, multi key:{1}, line:{2}"));
  EXPECT_EQ(table.GetConfig(3), nullptr);
  EXPECT_FALSE(table.Has(3));
}

TEST(GroupTable, GroupsByKeyInTextOrder) {
  GroupTable table;
  EXPECT_TRUE(table.Init(rows({{5, "a"}, {3, "b"}, {5, "c"}})));
  ASSERT_EQ(table.ItemTable().size(), 2u);
  EXPECT_EQ(table.GetGroup(3)->size(), 1u);
  // Lookups return a pointer to the group, null for an unknown key. Rows a and c share key 5 and
  // stay together in text order, though the row with key 3 stands between them.
  ASSERT_EQ(table[5]->size(), 2u);
  EXPECT_EQ((*table[5])[0].Name, "a");
  EXPECT_EQ((*table[5])[1].Name, "c");
  EXPECT_EQ(table.GetGroup(4), nullptr);
}

TEST(PairTable, ADuplicatedPairStopsLoadingAndKeepsWhatCameBefore) {
  engine::LogCapture log;
  PairTable table;
  // The third row repeats the pair (1, "a") and ends the load. The two rows before it stay, and
  // the row named late is not reached.
  EXPECT_FALSE(table.Init(rows({{1, "a"}, {1, "b"}, {1, "a"}, {2, "late"}})));
  EXPECT_TRUE(log.contains("[ERROR] Failed to init TabManager:{0}, multi key1:{1}, key2:{2}, line:{2}"));
  EXPECT_TRUE(table.Has(1, "a"));
  EXPECT_TRUE(table.Has(1, "b"));
  EXPECT_EQ(table(2, "late"), nullptr);
  EXPECT_EQ(table[1]->size(), 2u);
  // The failed load still counted as the one Init a table accepts, so even a valid text is now
  // refused.
  EXPECT_FALSE(table.Init(rows({{3, "x"}})));
  EXPECT_TRUE(log.contains("already inited"));
}

TEST(ListTable, KeepsTextOrderAndAnswersPastTheEndWithNothing) {
  ListTable table;
  // A list has no keys, so the two equal rows both stay and an index is simply the position in the
  // text.
  EXPECT_TRUE(table.Init(rows({{2, "b"}, {1, "a"}, {2, "b"}})));
  ASSERT_EQ(table.ItemTable().size(), 3u);
  EXPECT_EQ(table[1]->Name, "a");
  EXPECT_EQ(table[3], nullptr);
}

// The common start of Init, for every template.
template <class Table>
void expectRefusals() {
  engine::LogCapture log;
  Table table;
  // A missing text does not use up the single Init: the call after it succeeds, and only the third
  // is refused.
  EXPECT_FALSE(table.Init(std::nullopt));
  EXPECT_TRUE(log.contains("[ERROR] Failed to init TabManager:{0}, text is null"));
  EXPECT_TRUE(table.Init(rows({{1, "a"}})));
  EXPECT_FALSE(table.Init(rows({{2, "b"}})));
  EXPECT_TRUE(log.contains("[ERROR] Failed to init TabManager:{0}, already inited"));
  // The refused row was not added beside the first one.
  EXPECT_EQ(table.ItemTable().size(), 1u);
}

TEST(TableTemplates, RefuseAMissingTextAndASecondLoad) {
  expectRefusals<KeyTable>();
  expectRefusals<GroupTable>();
  expectRefusals<PairTable>();
  expectRefusals<ListTable>();
}

TEST(TableTemplates, TheLineBeforeAMissingTextNamesTheTable) {
  engine::LogCapture log;
  KeyTable table;
  EXPECT_FALSE(table.Init(std::nullopt, "Configs/NotThereCfg"));
  const auto& lines = log.lines();
  auto fixed = std::find_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("text is null") != std::string::npos; });
  // Both checks must stop the test, because std::prev needs a line before the one found and an end
  // iterator cannot be read.
  ASSERT_NE(fixed, lines.end());
  ASSERT_NE(fixed, lines.begin());
  EXPECT_NE(std::prev(fixed)->find("Configs/NotThereCfg"), std::string::npos) << *std::prev(fixed);
}

TEST(TableTemplates, TextThatIsNotAnArrayOfRecordsLeavesTheTableEmptyAndSaysWhere) {
  // Messages give the table name and then the path to the value, such as [1].ID for the second
  // record, or a line number when the text is not valid JSON. The out of range case 2147483648 is
  // one more than a 32-bit int holds.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"{\"ID\": 1}", "Configs/Rows: expected an array, got an object"},
      {"[{\"ID\": 1}, {\"ID\": \"two\"}]", "Configs/Rows: [1].ID: expected an integer, got a string"},
      {"[{\"ID\": 1, \"Name\": 5}]", "Configs/Rows: [0].Name: expected a string, got an integer"},
      {"[{\"ID\": 1},", "Configs/Rows:1:"},
      {"[3]", "Configs/Rows: [0]: expected an object, got an integer"},
      {"[{\"ID\": 2147483648}]", "Configs/Rows: [0].ID: integer out of range"},
      // Above int64's range: must not wrap round to -1.
      {"[{\"ID\": 18446744073709551615}]", "Configs/Rows: [0].ID: integer out of range"},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    KeyTable table;
    EXPECT_FALSE(table.Init(std::string(c.text), "Configs/Rows")) << c.text;
    // In the second case record 0 is valid and record 1 is not, yet neither is kept: a bad value
    // anywhere rejects the whole text.
    EXPECT_TRUE(table.ItemTable().empty()) << c.text;
    EXPECT_TRUE(log.contains(c.message)) << c.text << " logged: " << (log.lines().empty() ? "" : log.lines().back());
  }
}

TEST(TableTemplates, UnknownKeysAreIgnoredAndAbsentFieldsKeepTheirDefaults) {
  KeyTable table;
  // Record 4 has no Name and record 5 has a null one; both count as absent and leave the string
  // empty.
  EXPECT_TRUE(table.Init(std::string("[{\"ID\": 4, \"Extra\": [1]}, {\"ID\": 5, \"Name\": null}]")));
  EXPECT_EQ(table.GetConfig(4)->Name, "");
  EXPECT_EQ(table.GetConfig(5)->Name, "");
}

// The names a table holds, in its own order, whatever its shape.
template <class Table>
std::vector<std::string> namesIn(const Table& table) {
  std::vector<std::string> names;
  // The branches are chosen at compile time because the element types differ: a list yields rows,
  // the others yield a key with a row, a group of rows, or an inner map from the second key to a
  // row.
  if constexpr (std::is_same_v<Table, ListTable>) {
    for (const Row& row : table.ItemTable()) names.push_back(row.Name);
  } else {
    for (const auto& [key, value] : table.ItemTable()) {
      if constexpr (std::is_same_v<Table, KeyTable>) names.push_back(value.Name);
      else
        for (const auto& entry : value) {
          if constexpr (std::is_same_v<Table, GroupTable>) names.push_back(entry.Name);
          else names.push_back(entry.second.Name);
        }
    }
  }
  return names;
}

// A hot reload: new text replaces every record, and text that does not load (missing, not JSON,
// of the wrong shape, or a pair table's duplicated pair halfway through) leaves the old records
// as they were, never a part of the new ones.
template <class Table>
void expectReloads() {
  Table table;
  ASSERT_TRUE(table.Init(rows({{1, "old"}, {2, "kept"}})));
  const auto before = namesIn(table);
  // The last text is valid JSON that repeats the pair (3, "new") in its third row, so a pair table
  // fails only after two rows have been read.
  const std::optional<std::string> broken[] = {std::nullopt, std::string("[{\"ID\": 3,"), std::string("{\"ID\": 3}"),
                                               rows({{3, "new"}, {3, "twice"}, {3, "new"}})};
  for (const auto& text : broken) {
    engine::LogCapture log;
    // Only the pair table refuses a duplicated pair; the others load it.
    if (text == broken[3] && !std::is_same_v<Table, PairTable>) continue;
    EXPECT_FALSE(table.Reload(text, "Configs/Rows")) << text.value_or("(missing)");
    EXPECT_EQ(namesIn(table), before) << text.value_or("(missing)");
  }
  // Reload works on a table that is already loaded and after failed reloads, where a second Init
  // would be refused.
  EXPECT_TRUE(table.Reload(rows({{5, "fresh"}}), "Configs/Rows"));
  EXPECT_EQ(namesIn(table), std::vector<std::string>{"fresh"});
}

TEST(TableTemplates, AReloadReplacesTheRecordsOrKeepsThemAllWhenTheTextDoesNotLoad) {
  expectReloads<KeyTable>();
  expectReloads<GroupTable>();
  expectReloads<PairTable>();
  expectReloads<ListTable>();
}

}  // namespace
