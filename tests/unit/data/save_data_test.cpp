/*
 * Checks the store that keeps enciphered texts as files in the data folder. WriteData replaces a
 * file and keeps the one before it as a .bak copy, and both are read with the key given to Init.
 * ReadData answers any failure with empty text, while ReadFile returns the reason.
 */
#include "data/ot_save_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

namespace {

class SaveStore : public ::testing::Test {
 protected:
  void SetUp() override { store.Init("com.example.key"); }
  TempDataFolder folder;
  OTSaveData store;
};

TEST_F(SaveStore, AMissingFileReadsAsEmptyText) {
  EXPECT_FALSE(store.isExists("Nothing.oltra"));
  EXPECT_EQ(store.ReadData("Nothing.oltra"), "");
}

TEST_F(SaveStore, WritesTheCipherAloneAndReadsItBack) {
  std::string text = "{\"IsFirst\":false,\"名字\":\"玩家\"}";
  ASSERT_TRUE(store.WriteData("S.oltra", text).ok());
  EXPECT_TRUE(store.isExists("S.oltra"));
  std::string bytes = TempDataFolder::read(folder.file("S.oltra"));
  // The text has 35 bytes, which is nine words, and the length word makes ten, so the file has 40
  // bytes.
  EXPECT_EQ(bytes.size(), 4 * ((text.size() + 3) / 4 + 1)) << "no header, no Base64";
  EXPECT_EQ(OTBytes(bytes.begin(), bytes.end()), OTEncrypt::Encrypt(std::string_view(text), "com.example.key"));
  EXPECT_EQ(store.ReadData("S.oltra"), text);
}

TEST_F(SaveStore, AnEmptyTextIsAnEmptyFile) {
  ASSERT_TRUE(store.WriteData("E.oltra", "").ok());
  EXPECT_TRUE(TempDataFolder::read(folder.file("E.oltra")).empty());
  EXPECT_EQ(store.ReadData("E.oltra"), "");
}

TEST_F(SaveStore, KeepsThePreviousFileAsBackupAndLeavesNoTemporary) {
  ASSERT_TRUE(store.WriteData("S.oltra", "old").ok());
  ASSERT_TRUE(store.WriteData("S.oltra", "new").ok());
  EXPECT_EQ(store.ReadData("S.oltra"), "new");
  auto backup = store.ReadFile(folder.file("S.oltra.bak"));
  ASSERT_TRUE(backup.ok()) << backup.error();
  EXPECT_EQ(backup.value(), "old");
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    (void)entry;
    ++files;
  }
  // Only the save and its backup may remain; a third file would be a leftover from writing.
  EXPECT_EQ(files, 2u);
}

TEST_F(SaveStore, AFileThatDoesNotDecipherReadsAsEmptyAndSaysWhy) {
  ASSERT_TRUE(store.WriteData("S.oltra", "secret progress").ok());
  // A second store on the same folder, with another key, stands for a save made elsewhere.
  OTSaveData other;
  other.Init("another key");
  EXPECT_EQ(other.ReadData("S.oltra"), "");
  auto why = other.ReadFile(folder.file("S.oltra"));
  ASSERT_FALSE(why.ok());
  EXPECT_NE(why.error().find("S.oltra: does not decipher"), std::string::npos) << why.error();
}

}  // namespace
