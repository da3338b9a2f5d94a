// Saves that fail for real (a full disk, a folder nothing can be created in, no permission):
// the player is told once per run of failures, the next save tries again, and the save on disk
// and its backup stay exactly as they were until a save succeeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

#include "core/execute_mgr.h"
#include "core/schedule.h"
#include "data/user_data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/resources.h"
#include "framework_reset.h"
#include "save_faults.h"
#include "temp_folder.h"

namespace {

struct Told {
  std::string reason;
  int code = 0;
};

class SaveFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    engine::platform::setDataFolder(folder.path().string());
    engine::Resources::setRoot(std::string(OT_TEST_DATA) + "/data");
    ASSERT_TRUE(levels.InitFromResource("Configs/LevelCfg"));
    OTExecuteMgr::SP().Init(BNExecuteTag::TagMaxNum, schedule);
    auto config = BNConfig::FromJson({{"m_Type", static_cast<int>(BNLevelAddType::FixedNum)}, {"m_OpenLevelNum", 3}}, "test");
    ASSERT_TRUE(config.ok());
    manager.UseRules(levels, config.value());
    manager.SetSaveFailureHandler([this](const std::string& reason, int code) { told.push_back({reason, code}); });
    manager.Init();  // first run: the save
    manager.ChangeLevelDataTip("s1");
    frame();  // a second save, so there is a backup
  }
  void TearDown() override { resetFrameworkForTests(); }

  void frame() { schedule.Update(0.016f); }
  std::string bytes(const std::string& name) const { return TempDataFolder::read(folder.file(name)); }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) found.push_back(entry.path().filename());
    std::sort(found.begin(), found.end());
    return found;
  }
  UserData saved() const {
    auto data = OTReadUserDataFile(folder.file("UserData.oltra"), engine::platform::applicationIdentifier());
    EXPECT_TRUE(data.ok()) << data.error();
    return data ? data.value() : UserData();
  }

  TempDataFolder folder;
  OTSchedule schedule;
  LevelVoCfgMgr levels;
  BNUserDataManager manager;
  std::vector<Told> told;
};

TEST_F(SaveFailures, AreToldOnceRetriedAndLeaveTheSaveAndBackupAlone) {
  struct Case {
    const char* name;
    std::unique_ptr<SaveFault> (*make)();
  } cases[] = {
      {"a full disk", [] { return std::unique_ptr<SaveFault>(new DiskFull); }},
      {"an immutable folder", [] { return std::unique_ptr<SaveFault>(new ImmutableFolder); }},
      {"no write permission", [] { return std::unique_ptr<SaveFault>(new NoWritePermission); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    told.clear();
    const std::string save = bytes("UserData.oltra"), backup = bytes("UserData.oltra.bak");
    const std::vector<std::string> before = names();
    ASSERT_FALSE(backup.empty());

    auto fault = c.make();
    if (std::string why = fault->start(folder.path()); !why.empty()) {
      fault.reset();
      std::cout << "[ skipped  ] " << c.name << ": " << why << "\n";
      continue;
    }
    engine::LogCapture log;
    manager.ChangeLevelDataAnswer("s1");
    frame();
    manager.ChangeLevelDataTip("s2");
    frame();
    manager.SetPageNum(1);
    frame();
    fault->stop();

    ASSERT_EQ(told.size(), 1u) << "told once for three failing saves";
    EXPECT_EQ(told[0].code, fault->code()) << told[0].reason;
    EXPECT_NE(told[0].reason.find(folder.file("UserData.oltra") + ": cannot write: "), std::string::npos) << told[0].reason;
    EXPECT_TRUE(log.contains("progress not saved: ")) << "every failure is logged";
    EXPECT_EQ(bytes("UserData.oltra"), save);
    EXPECT_EQ(bytes("UserData.oltra.bak"), backup);
    EXPECT_EQ(names(), before) << "no temporary file is left";

    // The cause is gone: the next save writes everything the failed ones held.
    manager.SetPageNum(2);
    frame();
    EXPECT_EQ(saved(), manager.Data());
    EXPECT_TRUE(saved().Levels.at("s1").IsAnswer);
    EXPECT_EQ(bytes("UserData.oltra.bak"), save) << "the backup is the last save that was on disk";
    EXPECT_EQ(told.size(), 1u);

    // A failure after a success is news again.
    ASSERT_EQ(fault->start(folder.path()), "");
    manager.SetPageNum(3);
    frame();
    fault->stop();
    EXPECT_EQ(told.size(), 2u);
    manager.SetPageNum(0);
    frame();
    EXPECT_EQ(saved(), manager.Data());
  }
}

}  // namespace
