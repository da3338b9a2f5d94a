/*
 * Runs BNUserDataManager over real files in a temporary folder and checks what it unlocks, when it
 * writes and how it recovers from a save it cannot use. A test picks the unlock rule with start,
 * changes progress, and calls frame so that the requested save is written; then it compares the
 * decrypted file with the data in memory. Calling restart puts a new manager over the same files,
 * which is how loading, the backup and the files kept aside are tested. The level table, the rules
 * and the schedule live in the fixture and are shared by the managers a test makes.
 */
#include "data/user_data_manager.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include "core/event_manager.h"
#include "core/execute_mgr.h"
#include "core/schedule.h"
#include "data/ot_save_data.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/resources.h"
#include "temp_folder.h"
#include "framework_reset.h"

namespace {

// Five levels s1..s5 in Order; s2 has LockType 1; s5 is the last (no NextID).
class Progress : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    engine::platform::setDataFolder(folder.path().string());  // the reset forgets the member's folder
    engine::Resources::setRoot(std::string(OT_TEST_DATA) + "/data");
    ASSERT_TRUE(levels.InitFromResource("Configs/LevelCfg"));
    // Ties requests to this fixture's schedule: a requested save stays pending until frame()
    // updates it, so a test can look at the state both before and after the write.
    OTExecuteMgr::SP().Init(BNExecuteTag::TagMaxNum, schedule);
  }
  // Runs while the members still exist, as gtest calls it before the fixture's destructor; the
  // manager is therefore destroyed after the global state has been reset.
  void TearDown() override { resetFrameworkForTests(); }

  // Sends the rule through the same JSON reader as a configuration record, then starts a manager
  // with it. openLevelNum matters to FixedNum; NextLevel opens s1 alone whatever the number. A
  // save already in the folder is loaded, so a test that wants a first run under a second rule has
  // to delete it before calling this.
  BNUserDataManager& start(BNLevelAddType type, int openLevelNum = 3) {
    auto config = BNConfig::FromJson({{"m_Type", static_cast<int>(type)}, {"m_OpenLevelNum", openLevelNum}}, "test");
    EXPECT_TRUE(config.ok());
    rules = config.value();
    return restart();
  }
  // A new manager over the same data folder, as on the next start of the game.
  BNUserDataManager& restart() {
    // Without this the assignment below would build the new manager while the old one is still
    // alive. References returned by earlier calls of start or restart dangle from here on.
    manager.reset();
    manager = std::make_unique<BNUserDataManager>();
    // The rules must be in place before Init, which on a first run chooses the opening levels by
    // them and writes the save.
    manager->UseRules(levels, rules);
    manager->Init();
    return *manager;
  }
  void frame() { schedule.Update(0.016f); }
  bool saveRequested() const { return OTExecuteMgr::SP().IsRequested(BNExecuteTag::SaveUserData); }
  std::string savePath() const { return folder.file("UserData.oltra"); }
  engine::Result<UserData> readSave() const {
    return OTReadUserDataFile(savePath(), engine::platform::applicationIdentifier());
  }
  // Keeps the order of Levels, which is the order of unlocking, so comparing the result with a
  // list checks the order as well as the ids.
  std::vector<std::string> levelIds(const UserData& data) const {
    std::vector<std::string> ids;
    for (const auto& [id, level] : data.Levels) ids.push_back(id);
    return ids;
  }
  std::vector<std::filesystem::path> keptAside() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      if (entry.path().filename().string().find(".broken-") != std::string::npos) files.push_back(entry.path());
    return files;
  }

  // Members are destroyed in reverse order: the manager goes before the level table it refers to,
  // and the folder with its files goes last.
  TempDataFolder folder;
  OTSchedule schedule;
  LevelVoCfgMgr levels;
  BNConfig rules;
  std::unique_ptr<BNUserDataManager> manager;
};

// No frame() is called, so the file read back can come only from start itself. FixedNum with 3
// opens s1, s2 and s3, counting s2 in spite of its LockType 1; NextLevel ignores the 3 and opens
// s1.
TEST_F(Progress, FirstRunWritesTheSaveAtOnceWithTheOpeningLevels) {
  struct Case {
    BNLevelAddType type;
    std::vector<std::string> unlocked;
  } cases[] = {{BNLevelAddType::FixedNum, {"s1", "s2", "s3"}}, {BNLevelAddType::NextLevel, {"s1"}}};
  for (const auto& c : cases) {
    std::filesystem::remove(savePath());
    BNUserDataManager& progress = start(c.type, 3);
    auto saved = readSave();
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(levelIds(saved.value()), c.unlocked);
    EXPECT_TRUE(saved.value().IsFirst);
    EXPECT_EQ(saved.value().SoundVolume, 60);
    EXPECT_EQ(saved.value(), progress.Data());
    EXPECT_TRUE(progress.LevelLockAnimates().empty());
  }
}

// With one opening level both rules begin with s1 alone, so the level that appears after the win
// is the one the rule chose: NextLevel follows the NextID of s1 to s2, FixedNum goes on to s3.
TEST_F(Progress, WinningUnlocksTheNextLevelByTheConfiguredRule) {
  struct Case {
    BNLevelAddType type;
    const char* unlocked;
  } cases[] = {{BNLevelAddType::NextLevel, "s2"}, {BNLevelAddType::FixedNum, "s3"}};  // FixedNum skips LockType 1
  for (const auto& c : cases) {
    // The first case leaves a save in which s1 is won. Loaded by the second case, it would make
    // the win below a repeated one, which changes nothing.
    std::filesystem::remove(savePath());
    BNUserDataManager& progress = start(c.type, 1);
    progress.ChangeLevelDataType("s1");
    EXPECT_EQ(progress.GetLevelData("s1")->Type, UserLevelData::Won);
    ASSERT_TRUE(progress.GetLevelData(c.unlocked).has_value()) << c.unlocked;
    EXPECT_EQ(progress.GetLevelData(c.unlocked)->Type, UserLevelData::Unlocked);
    EXPECT_EQ(progress.LevelLockAnimates(), (std::vector<std::string>{c.unlocked}));
    EXPECT_EQ(progress.CurLevelWinAnimate(), "s1");
    EXPECT_TRUE(saveRequested());
    frame();
    EXPECT_EQ(readSave().value(), progress.Data());
  }
}

TEST_F(Progress, WinningAWonLevelChangesAndWritesNothing) {
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  progress.ChangeLevelDataType("s1");
  // Writes the save the first win asked for; left pending, it would make the saveRequested check
  // below fail for the wrong reason.
  frame();
  UserData before = progress.Data();
  progress.ChangeLevelDataType("s1");
  progress.ChangeLevelDataType("s4");  // locked
  EXPECT_FALSE(saveRequested());
  EXPECT_EQ(progress.Data(), before);
}

TEST_F(Progress, WinsThatUnlockNothingStillCountAndSave) {
  // FixedNum after every ordinary level is unlocked (s2, LockType 1, stays locked).
  BNUserDataManager& fixed = start(BNLevelAddType::FixedNum, 1);
  // Starting from s1 alone, the wins open s3, s4 and s5 in turn, which gives four levels without
  // s2.
  for (const char* id : {"s1", "s3", "s4"}) fixed.ChangeLevelDataType(id);
  // Clears the pending request, so the one checked after the win of s5 can come only from that
  // win.
  frame();
  ASSERT_EQ(levelIds(fixed.Data()), (std::vector<std::string>{"s1", "s3", "s4", "s5"}));
  fixed.ChangeLevelDataType("s5");
  EXPECT_EQ(levelIds(fixed.Data()).size(), 4u);
  EXPECT_EQ(fixed.GetLevelData("s5")->Type, UserLevelData::Won);
  EXPECT_TRUE(saveRequested());
  EXPECT_TRUE(fixed.IsUnLockAll());

  // NextLevel on the last level (empty NextID).
  std::filesystem::remove(savePath());
  // start destroys the first manager, so the reference named fixed must not be used after this
  // call.
  BNUserDataManager& next = start(BNLevelAddType::NextLevel);
  for (const char* id : {"s1", "s2", "s3", "s4"}) next.ChangeLevelDataType(id);
  // The four wins have opened s2 to s5, so all five levels are unlocked here and the answer is
  // still false. It turns true once s5, the last level, is won.
  EXPECT_FALSE(next.IsUnLockAll());
  next.ChangeLevelDataType("s5");
  EXPECT_EQ(levelIds(next.Data()).size(), 5u);
  EXPECT_TRUE(next.IsUnLockAll());
}

TEST_F(Progress, HintAndAnswerInOneFrameNotifyTwiceAndSaveOnce) {
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  int notified = 0;
  int listener = 0;
  // The address of listener serves as the identity of this subscription: RemoveAllEvent gets the
  // same pointer at the end. The callback holds a reference to the local notified, so it has to be
  // removed before the test returns.
  OTEventManager::SP().AddEvent("BNUI_GameUI_UpdateTipBtn", [&](const std::string&, OTEventArgs&) { ++notified; }, &listener);
  progress.ChangeLevelDataTip("s1");
  progress.ChangeLevelDataAnswer("s1");
  progress.ChangeLevelDataTip("s3");  // locked: nothing
  // Counted before frame(), which shows that listeners are told within the calls themselves while
  // the write is put off and shared.
  EXPECT_EQ(notified, 2);
  frame();
  EXPECT_FALSE(saveRequested());
  auto saved = readSave();
  EXPECT_TRUE(saved.value().Levels["s1"].IsTip);
  EXPECT_TRUE(saved.value().Levels["s1"].IsAnswer);
  // Each write keeps the file it replaces as the backup: after a single write that is still the
  // first run's save, with neither unlocked; a second write would have left the new data there.
  auto backup = OTReadUserDataFile(savePath() + ".bak", engine::platform::applicationIdentifier());
  ASSERT_TRUE(backup.ok()) << backup.error();
  EXPECT_FALSE(backup.value().Levels["s1"].IsTip) << "written more than once in the frame";
  OTEventManager::SP().RemoveAllEvent(&listener);
  OTEventManager::SP().Update();
}

// IsSound answers true when the sound is muted, the opposite of what its name suggests. Zero and
// negative volumes mute, so 0 and -5 give true, while 40 and 100 give false.
TEST_F(Progress, SoundVolumeDecidesMuting) {
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  struct Case {
    int volume;
    bool muted;
  } cases[] = {{0, true}, {40, false}, {-5, true}, {100, false}};
  for (const auto& c : cases) {
    progress.SoundVolume(c.volume);
    EXPECT_EQ(progress.IsSound(), c.muted) << c.volume;
  }
  EXPECT_FALSE(saveRequested()) << "volume changes wait for someone else's save";
}

// Each flag is moved to its final value and then back, and the second call must have no effect. A
// new game has IsFrist true, so that flag can go only to false; the other two can go only to true.
TEST_F(Progress, OneWayFlagsIgnoreTheWayBack) {
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  progress.IsFrist(false);
  progress.IsFrist(true);
  progress.IsGuide(true);
  progress.IsGuide(false);
  progress.IsFirstLevel29(true);
  progress.IsFirstLevel29(false);
  EXPECT_FALSE(progress.IsFrist());
  EXPECT_TRUE(progress.IsGuide());
  EXPECT_TRUE(progress.IsFirstLevel29());
}

TEST_F(Progress, ASavedGameReadsBackEqualOnTheNextStart) {
  LevelVo current;
  current.Order = 0;
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  // Stands for the level being played. Order 0 is the one thing set in it, and that is enough for
  // the achievement to be counted on s1. The lambda refers to the local current; the manager that
  // holds it is destroyed further down, before current goes out of scope.
  progress.SetCurrentLevelSource([&] { return &current; });
  // Winning s1 opens s2, which must come first: a hint for a level that is still locked is
  // ignored.
  progress.ChangeLevelDataType("s1");
  progress.ChangeLevelDataTip("s2");
  progress.SetAchievement(7);
  progress.SetPageNum(2);
  progress.SoundVolume(0);
  progress.IsFrist(false);
  frame();
  // A copy, because the manager that owns the data is destroyed below.
  UserData before = progress.Data();
  EXPECT_EQ(before.Levels["s1"].unlockAchievement, 1);

  std::vector<std::pair<int, int>> volumes;
  manager.reset();
  manager = std::make_unique<BNUserDataManager>();
  // The manager is built by hand here instead of by restart, since the handler has to be set
  // before Init, which reports the loaded volumes. One call with 0 and 0 is expected for the saved
  // volume of 0.
  manager->SetVolumeHandler([&](int music, int sound) { volumes.emplace_back(music, sound); });
  manager->UseRules(levels, rules);
  manager->Init();
  EXPECT_EQ(manager->Data(), before);
  EXPECT_TRUE(manager->IsAchievement(7));
  EXPECT_EQ(manager->GetUnLockAchiCount(), 1);
  EXPECT_EQ(volumes, (std::vector<std::pair<int, int>>{{0, 0}})) << "muted: both volumes 0";
}

TEST_F(Progress, TheSaveListsKeysInDeclarationOrderAndLevelsInUnlockOrder) {
  // Unlocked s2 first, then s10: a map sorted by id would write s10 first.
  LevelVoCfgMgr ordered;
  ASSERT_TRUE(ordered.Init(std::string(
      R"([{"ID": "s2", "Path": "Level2", "Order": 0, "AnswerID": 2, "NextID": "s10", "LockType": 0, "Img": "l2"},
          {"ID": "s10", "Path": "Level10", "Order": 1, "AnswerID": 10, "NextID": "", "LockType": 0, "Img": "l10"}])")));
  auto config = BNConfig::FromJson({{"m_Type", static_cast<int>(BNLevelAddType::NextLevel)}, {"m_OpenLevelNum", 1}}, "test");
  ASSERT_TRUE(config.ok());
  manager = std::make_unique<BNUserDataManager>();
  manager->UseRules(ordered, config.value());
  manager->Init();
  // The win opens s10 through the NextID of s2, so the map receives s2 first and s10 second.
  manager->ChangeLevelDataType("s2");
  frame();
  OTSaveData reader;
  reader.Init(engine::platform::applicationIdentifier());
  // Looks at the JSON and not at UserData, because the order of keys can be seen only there. This
  // relies on parseJson keeping the order of the text; an object sorted by key would list
  // Achievements first.
  auto json = engine::parseJson(reader.ReadFile(savePath()).value(), "save").value();
  manager.reset();  // it refers to the table of this test
  std::vector<std::string> keys, levelKeys, entryKeys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  for (auto it = json["Levels"].begin(); it != json["Levels"].end(); ++it) levelKeys.push_back(it.key());
  for (auto it = json["Levels"]["s2"].begin(); it != json["Levels"]["s2"].end(); ++it) entryKeys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"IsFirst", "IsGuide", "IsFirstLevel29", "SoundVolume", "IsSound", "pageNum",
                                            "Levels", "Achievements"}));
  EXPECT_EQ(levelKeys, (std::vector<std::string>{"s2", "s10"}));
  EXPECT_EQ(entryKeys, (std::vector<std::string>{"ID", "Type", "IsTip", "IsAnswer", "unlockAchievement"}));
}

// The contents fail at different stages. The last three are encrypted with the right key, so they
// decipher and must be refused as JSON or as a record: Levels is a list, 1e400 lies above the
// largest double of about 1.8e308, and 100000 open brackets nest too deep. In each case the player
// gets a first-run game and the original bytes stay available under another name.
TEST_F(Progress, AnUnreadableSaveIsKeptAsideAndTheGameStartsFresh) {
  std::string key = engine::platform::applicationIdentifier();
  OTBytes good = OTEncrypt::Encrypt(std::string_view(R"({"IsFirst":false,"Levels":{}})"), key);
  auto bytes = [](const OTBytes& b) { return std::string(b.begin(), b.end()); };
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {
      {"corrupted", [&] { std::string s = bytes(good); s[5] ^= 0x5a; s[17] ^= 0x11; return s; }()},
      {"truncated", bytes(good).substr(0, good.size() - 5)},
      {"empty", ""},
      {"wrong key", bytes(OTEncrypt::Encrypt(std::string_view(R"({"IsFirst":false})"), "another.app"))},
      {"not a progress record", bytes(OTEncrypt::Encrypt(std::string_view(R"({"Levels":[1,2]})"), key))},
      {"number too large", bytes(OTEncrypt::Encrypt(std::string_view(R"({"SoundVolume":1e400})"), key))},
      {"nested too deep", bytes(OTEncrypt::Encrypt(std::string_view(std::string(100000, '[')), key))},
  };
  for (const auto& c : cases) {
    // Files from the case before would change the outcome: a readable backup would be restored in
    // place of a fresh start, and an older kept file would spoil the count of one.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    TempDataFolder::write(savePath(), c.content);
    // Has to exist before start, because the messages are logged while the manager loads.
    engine::LogCapture log;
    BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
    // The good content says IsFirst false, so true shows that no damaged form of it was loaded.
    EXPECT_TRUE(progress.IsFrist()) << c.name;
    EXPECT_EQ(levelIds(progress.Data()), (std::vector<std::string>{"s1"})) << c.name;
    auto aside = keptAside();
    ASSERT_EQ(aside.size(), 1u) << c.name;
    EXPECT_EQ(TempDataFolder::read(aside[0].string()), c.content) << c.name;
    ASSERT_FALSE(log.lines().empty()) << c.name;
    EXPECT_NE(log.lines().front().find(savePath()), std::string::npos) << c.name << ": " << log.lines().front();
    EXPECT_NE(log.lines().front().find("kept as"), std::string::npos) << c.name;
    EXPECT_TRUE(readSave().ok()) << c.name << ": a fresh save replaces it";
  }
}

TEST_F(Progress, AnUnreadableSaveFallsBackToTheBackup) {
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  progress.ChangeLevelDataType("s1");
  frame();  // the first-run save becomes the backup
  progress.ChangeLevelDataType("s2");
  frame();  // the backup now holds the s1 win
  TempDataFolder::write(savePath(), "garbage!");
  BNUserDataManager& restarted = restart();
  // The win of s2 was stored only in the file just overwritten, so it is lost, and so is s3, which
  // it had opened. The backup is one write older: s1 won, s2 unlocked.
  EXPECT_EQ(levelIds(restarted.Data()), (std::vector<std::string>{"s1", "s2"}));
  EXPECT_EQ(restarted.GetLevelData("s1")->Type, UserLevelData::Won);
  EXPECT_EQ(keptAside().size(), 1u);
  ASSERT_TRUE(readSave().ok()) << "the restored progress is written at once";
  EXPECT_EQ(readSave().value(), restarted.Data());
}

// A write turns the file it replaces into the backup. If the damaged file stayed in place, the
// first save after the restart would push it over the good backup, and no readable progress would
// be left. Moving it aside before writing prevents that.
TEST_F(Progress, ADamagedSaveIsNeverWrittenOverAndItsBackupSurvives) {
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  progress.ChangeLevelDataType("s1");
  frame();  // the backup holds first-run progress, the save the s1 win
  // Deciphers, but holds a number no double can take.
  std::string key = engine::platform::applicationIdentifier();
  OTBytes cipher = OTEncrypt::Encrypt(std::string_view(R"({"IsFirst":false,"SoundVolume":1e400})"), key);
  const std::string damaged(cipher.begin(), cipher.end());
  TempDataFolder::write(savePath(), damaged);
  BNUserDataManager& restarted = restart();
  ASSERT_EQ(keptAside().size(), 1u);
  std::filesystem::path aside = keptAside()[0];
  EXPECT_EQ(TempDataFolder::read(aside.string()), damaged);
  // The restored first-run progress has s1 unlocked and not won, so this win counts and leads to a
  // write.
  restarted.ChangeLevelDataType("s1");
  frame();
  restarted.IsGuide(true);
  frame();
  EXPECT_EQ(TempDataFolder::read(aside.string()), damaged) << "later saves leave the kept file alone";
  auto backup = OTReadUserDataFile(savePath() + ".bak", key);
  EXPECT_TRUE(backup.ok()) << "the backup still holds readable progress";
  EXPECT_EQ(std::filesystem::status(aside).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A save that cannot be opened may still be intact, so it is handled differently from a damaged
// one: it is neither renamed nor replaced, and the game goes on without saving. The win and the
// frame in the loop would normally write, which makes the unchanged bytes at the end meaningful.
TEST_F(Progress, ASaveThatCannotBeReadIsLeftAloneAndNotSavedOver) {
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  progress.ChangeLevelDataType("s1");
  frame();
  const std::string saved = TempDataFolder::read(savePath());
  struct Case {
    const char* name;
    std::function<bool()> block;  // false when this machine cannot make the save unreadable
    std::function<void()> unblock;
  } cases[] = {
      {"permission denied",
       [&] {
         std::filesystem::permissions(savePath(), std::filesystem::perms::none);
         // Root (and some file systems) read it anyway: then there is nothing to test.
         int fd = ::open(savePath().c_str(), O_RDONLY);
         if (fd >= 0) ::close(fd);
         return fd < 0;
       },
       [&] { std::filesystem::permissions(savePath(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write); }},
      {"a directory in its place",
       [&] {
         std::filesystem::rename(savePath(), savePath() + ".hidden");
         std::filesystem::create_directory(savePath());
         // With a file inside, the directory cannot be taken away by a plain remove, which
         // succeeds on an empty one.
         TempDataFolder::write(savePath() + "/inside", "x");
         return true;
       },
       [&] {
         std::filesystem::remove_all(savePath());
         std::filesystem::rename(savePath() + ".hidden", savePath());
       }},
  };
  for (const auto& c : cases) {
    if (!c.block()) {
      // By the time block finds the save still readable it has already changed the mode, so this
      // is undone before the next case.
      c.unblock();
      std::cout << "[ SKIPPED  ] " << c.name << ": the save stays readable here (running as root?)\n";
      continue;
    }
    engine::LogCapture log;
    BNUserDataManager& restarted = restart();
    EXPECT_TRUE(log.contains(savePath())) << c.name;
    // The save holds s1 and s2, so a list with s1 alone shows that it was not loaded.
    EXPECT_EQ(levelIds(restarted.Data()), (std::vector<std::string>{"s1"})) << c.name << ": plays on from first-run";
    restarted.ChangeLevelDataType("s1");
    frame();
    EXPECT_TRUE(keptAside().empty()) << c.name;
    EXPECT_FALSE(log.contains("progress not saved")) << c.name << ": no save is even tried";
    c.unblock();
    // Compared after unblock, when the save is back at its path and readable again.
    EXPECT_EQ(TempDataFolder::read(savePath()), saved) << c.name << ": nothing was written over it";
  }
}

TEST_F(Progress, AnUnknownLevelStateIsUnlockedWithAWarningSoTheLevelCanBeWon) {
  std::string key = engine::platform::applicationIdentifier();
  OTBytes cipher = OTEncrypt::Encrypt(
      std::string_view(R"({"IsFirst":false,"Levels":{"s1":{"ID":"s1","Type":99},"s3":{"ID":"s3","Type":2}}})"), key);
  TempDataFolder::write(savePath(), std::string(cipher.begin(), cipher.end()));
  engine::LogCapture log;
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  // 99 is no known state, while the 2 given for s3 means Won. A level that is neither unlocked nor
  // won could not be won later, so s1 is loaded as unlocked and the warning names the place in the
  // JSON.
  EXPECT_TRUE(log.contains("Levels.s1.Type: 99")) << (log.lines().empty() ? "" : log.lines().front());
  EXPECT_EQ(progress.GetLevelData("s1")->Type, UserLevelData::Unlocked);
  EXPECT_EQ(progress.GetLevelData("s3")->Type, UserLevelData::Won);
  progress.ChangeLevelDataType("s1");
  EXPECT_EQ(progress.GetLevelData("s1")->Type, UserLevelData::Won);
}

// None of these ids is in the level table, and the load must keep them all in file order; sorted
// as text, L10 would come before L2. The number also makes slow loading noticeable: searching the
// earlier levels for each new one would take about 800 million comparisons.
TEST_F(Progress, FortyThousandLevelsLoadInOrder) {
  UserData many;
  many.IsFirst = false;
  for (int i = 0; i < 40000; ++i) {
    std::string id = "L" + std::to_string(i);
    many.Levels.emplace_back(id, UserLevelData{id, i % 2 ? UserLevelData::Won : UserLevelData::Unlocked, false, false, 0});
  }
  OTBytes cipher = OTEncrypt::Encrypt(std::string_view(JsonMapper::ToJson(many)), engine::platform::applicationIdentifier());
  TempDataFolder::write(savePath(), std::string(cipher.begin(), cipher.end()));
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  EXPECT_EQ(progress.Data(), many);
}

TEST_F(Progress, ThePlayersFilesArePrivateToThePlayer) {
  // Neither of the two directories exists yet, so the mode checked is the one the game gives when
  // it creates them. The fixture's savePath() still points to the outer folder, hence the paths
  // built from fresh.
  std::filesystem::path fresh = folder.path() / "new" / "com.example.game";
  engine::platform::setDataFolder(fresh.string());
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  // The first-run save alone leaves no backup; the write after this win creates it, so both files
  // are there to check.
  progress.ChangeLevelDataType("s1");
  frame();
  auto mode = [](const std::filesystem::path& p) { return std::filesystem::status(p).permissions() & std::filesystem::perms::all; };
  EXPECT_EQ(mode(fresh), std::filesystem::perms::owner_all);
  for (const char* name : {"UserData.oltra", "UserData.oltra.bak"})
    EXPECT_EQ(mode(fresh / name), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write) << name;
}

// s2 has LockType 1 and is accepted. s3 belongs to the ordinary order and the unknown id has no
// entry, so both calls do nothing. The forced unlock joins the animation list but requests no
// save.
TEST_F(Progress, ForcedUnlockOnlyForLevelsOutsideTheOrderAndWithoutASave) {
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  progress.ForceUnlockLevelData("s3");  // LockType 0
  progress.ForceUnlockLevelData("nope");
  EXPECT_FALSE(progress.GetLevelData("s3").has_value());
  progress.ForceUnlockLevelData("s2");
  EXPECT_TRUE(progress.GetLevelData("s2").has_value());
  EXPECT_EQ(progress.LevelLockAnimates(), (std::vector<std::string>{"s2"}));
  EXPECT_FALSE(saveRequested());
}

TEST_F(Progress, LevelDataIsACopy) {
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  auto copy = progress.GetLevelData("s1");
  ASSERT_TRUE(copy.has_value());
  copy->Type = UserLevelData::Won;
  EXPECT_EQ(progress.GetLevelData("s1")->Type, UserLevelData::Unlocked);
  EXPECT_FALSE(progress.GetLevelData("s2").has_value());
}

// The win of s1 puts s2 on the list; the win of s2 takes it off and adds s3, which leaves s3
// alone. The win animation holds a single id, the latest, until it is cleared.
TEST_F(Progress, WinningClearsTheLevelFromTheUnlockAnimations) {
  BNUserDataManager& progress = start(BNLevelAddType::NextLevel);
  progress.ChangeLevelDataType("s1");
  progress.ChangeLevelDataType("s2");
  EXPECT_EQ(progress.LevelLockAnimates(), (std::vector<std::string>{"s3"}));
  EXPECT_EQ(progress.CurLevelWinAnimate(), "s2");
  progress.ClearCurLevelWinAnimate();
  EXPECT_EQ(progress.CurLevelWinAnimate(), "");
}

}  // namespace
