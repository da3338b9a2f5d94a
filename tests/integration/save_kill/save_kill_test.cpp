// A process saving a changing progress is killed with SIGKILL at random moments, and as soon as
// it has created the save's temporary file or renamed it into place: after every kill the save
// must hold the progress of the last save the process finished or of the one it was writing,
// the backup must be a whole earlier save, and the game must start from the save (the start-up
// read, and for some kills the real player).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "core/execute_mgr.h"
#include "core/schedule.h"
#include "data/user_data_manager.h"
#include "engine/platform/platform.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/resources.h"
#include "framework_reset.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 400;
// Every so many kills the real player starts on the folder.
constexpr int kPlayerEvery = 20;

enum class Moment { TemporaryCreated, Renamed, AnyTime };

struct Child {
  pid_t pid = -1;
  int reports = -1;  // read end of the report pipe
};

Child startChild(const fs::path& folder) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 3);
    ::execl(OT_SAVE_KILL_CHILD, OT_SAVE_KILL_CHILD, folder.c_str(), OT_TEST_ASSETS, "3", static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  ::close(fds[1]);
  return {pid, fds[0]};
}

// The child's report: the page of the last save it finished (start or saved lines).
struct Report {
  int lastFinished = -1;
  std::string failure;
};

// Reads the report until the child's first line (it has read the save and starts saving).
std::string untilStarted(int fd) {
  std::string text;
  char c;
  while (text.find('\n') == std::string::npos && ::read(fd, &c, 1) == 1) text += c;
  return text;
}

// The rest of the report after `text`, once the child is dead.
Report readReport(int fd, std::string text) {
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  Report r;
  std::istringstream lines(text);
  std::string word;
  std::string rest;
  while (lines >> word) {
    std::getline(lines, rest);
    if (word == "start" || word == "saved") r.lastFinished = std::stoi(rest);
    else r.failure = word + rest;
  }
  return r;
}

// Kills the child at the count-th inotify event of `mask` on a name starting with `prefix`.
void killOnEvent(int inotify, pid_t pid, uint32_t mask, const std::string& prefix, int count) {
  char buffer[8192] __attribute__((aligned(alignof(inotify_event))));
  for (;;) {
    pollfd p{inotify, POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0) break;  // the child is not saving: it is killed anyway
    ssize_t n = ::read(inotify, buffer, sizeof buffer);
    for (ssize_t at = 0; at < n;) {
      auto* e = reinterpret_cast<inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      if ((e->mask & mask) && e->len > 0 && std::string(e->name).rfind(prefix, 0) == 0 && --count == 0) {
        ::kill(pid, SIGKILL);
        return;
      }
    }
  }
  ::kill(pid, SIGKILL);
}

void drain(int inotify) {
  char buffer[8192] __attribute__((aligned(alignof(inotify_event))));
  while (::read(inotify, buffer, sizeof buffer) > 0) {
  }
}

bool playerStartsFrom(const fs::path& folder, std::string& output) {
  std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + OT_OTGAME +
                        "' --headless --frames 3 --log-level warning --data-dir '" + folder.string() + "' 2>&1";
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return false;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, p)) output += buffer;
  return ::pclose(p) == 0;
}

class SaveKill : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFrameworkForTests();
    folder = fs::temp_directory_path() / ("ot_save_kill_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Resources::setRoot(std::string(OT_TEST_ASSETS) + "/Resources");
    auto settings = engine::ProjectSettings::load();
    ASSERT_TRUE(settings.ok());
    engine::platform::setApplicationIdentity(settings.value().applicationIdentifier, settings.value().productName);
    engine::platform::setDataFolder(folder.string());
    ASSERT_TRUE(levels.InitFromResource("Configs/LevelCfg"));
  }
  void TearDown() override {
    resetFrameworkForTests();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  // The game's start-up read of the progress: the page it starts from, or -1 when it did not
  // start from the save (set aside, restored from the backup, or first-run progress).
  int startUpPage() {
    OTSchedule schedule;
    OTExecuteMgr::SP().Init(BNExecuteTag::TagMaxNum, schedule);
    BNUserDataManager progress;
    progress.UseRules(levels, BNConfig());
    progress.Init();
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().find(".broken-") != std::string::npos) return -1;
    return progress.GetPageNum();
  }
  engine::Result<UserData> decode(const std::string& name) const {
    return OTReadUserDataFile((folder / name).string(), engine::platform::applicationIdentifier());
  }

  fs::path folder;
  LevelVoCfgMgr levels;
};

TEST_F(SaveKill, EveryKillLeavesThePreviousOrTheNextProgressAndTheGameStartsFromIt) {
  int inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(inotify, 0);
  ASSERT_GE(::inotify_add_watch(inotify, folder.c_str(), IN_CREATE | IN_MOVED_TO), 0);
  std::mt19937 random(20261225);
  int onTemporary = 0, temporaryLeftOnCreation = 0, temporaryLeftAtRandom = 0, onRename = 0, anyTime = 0, previous = 0, next = 0, playerRuns = 0;
  int beforeFirstSave = 0;
  int lastPage = -1;  // what the save held after the previous kill
  const auto began = std::chrono::steady_clock::now();

  for (int kill = 1; kill <= kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const Moment moment = kill % 5 < 2 ? Moment::TemporaryCreated : kill % 5 == 2 ? Moment::Renamed : Moment::AnyTime;
    std::set<fs::path> temporariesBefore;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().find(".tmp-") != std::string::npos) temporariesBefore.insert(entry.path());
    drain(inotify);

    Child child = startChild(folder);
    ASSERT_GT(child.pid, 0);
    const int atEvent = std::uniform_int_distribution<int>(1, 6)(random);
    std::string early;
    switch (moment) {
      case Moment::TemporaryCreated:
        killOnEvent(inotify, child.pid, IN_CREATE, "UserData.oltra.tmp-", atEvent);
        ++onTemporary;
        break;
      case Moment::Renamed:
        killOnEvent(inotify, child.pid, IN_MOVED_TO, "UserData.oltra", atEvent);
        ++onRename;
        break;
      case Moment::AnyTime:
        // Every other one counted from the child's start-up, so a slow start (a sanitizer build)
        // still leaves kills among the saves; the others may land while it starts.
        if (kill % 2 == 0) early = untilStarted(child.reports);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
        ::kill(child.pid, SIGKILL);
        ++anyTime;
        break;
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
    Report report = readReport(child.reports, early);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended by itself (status " << status << "): " << report.failure;
    bool leftTemporary = false;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().find(".tmp-") != std::string::npos && !temporariesBefore.count(entry.path()))
        leftTemporary = true;
    if (leftTemporary && moment == Moment::TemporaryCreated) ++temporaryLeftOnCreation;
    if (leftTemporary && moment == Moment::AnyTime) ++temporaryLeftAtRandom;

    if (report.lastFinished < 0 && lastPage < 0 && !fs::exists(folder / "UserData.oltra")) continue;  // killed before the first save
    auto saved = decode("UserData.oltra");
    ASSERT_TRUE(saved.ok()) << saved.error();
    const int page = saved.value().pageNum;
    if (report.lastFinished < 0) {
      // Killed while it read the save: nothing was written.
      if (lastPage >= 0) {
        ASSERT_EQ(page, lastPage);
      }
      ++beforeFirstSave;
    } else {
      ASSERT_TRUE(page == report.lastFinished || page == report.lastFinished + 1)
          << "the save holds page " << page << ", the last finished save page " << report.lastFinished;
      (page == report.lastFinished ? previous : next) += 1;
    }
    if (fs::exists(folder / "UserData.oltra.bak")) {
      auto backup = decode("UserData.oltra.bak");
      ASSERT_TRUE(backup.ok()) << backup.error();
      EXPECT_LE(backup.value().pageNum, page);
    } else {
      EXPECT_LT(page, 2) << "after two saves there is always a backup";
    }
    ASSERT_EQ(startUpPage(), page) << "the start-up read did not start from the save";
    lastPage = page;

    if (kill % kPlayerEvery == 0) {
      std::string output;
      ASSERT_TRUE(playerStartsFrom(folder, output)) << output;
      ++playerRuns;
      auto after = decode("UserData.oltra");
      ASSERT_TRUE(after.ok()) << after.error();
      EXPECT_EQ(after.value().pageNum, page) << "the player did not start from the save: " << output;
      EXPECT_EQ(output.find("kept as"), std::string::npos) << output;
    }
  }
  ::close(inotify);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("kills: %d (as the temporary file was created: %d, %d of them before its rename; right after the rename: "
              "%d; at a random moment: %d, %d of them between the temporary file and its rename); the save held the "
              "last finished progress %d times, the one being written %d times, the progress read at start "
              "(killed before its first save) %d times; the player started from the save %d times; %.1f s\n",
              kKills, onTemporary, temporaryLeftOnCreation, onRename, anyTime, temporaryLeftAtRandom, previous, next,
              beforeFirstSave, playerRuns, seconds);
}

}  // namespace
