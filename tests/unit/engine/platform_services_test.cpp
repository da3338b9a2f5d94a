#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>

#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"

namespace fs = std::filesystem;
using namespace engine;

TEST(PlatformLanguage, LocaleStringsMapToLowerCaseCodes) {
  struct Case {
    const char* locale;
    const char* code;
  } cases[] = {{"zh_CN.UTF-8", "zh-cn"}, {"zh_TW", "zh-tw"}, {"en_US.UTF-8", "en-us"},
               {"ja_JP.eucJP", "ja-jp"}, {"C", "en"},        {"POSIX", "en"},
               {"ko_KR@euro", "ko-kr"},  {"", "en"}};
  for (auto& c : cases) EXPECT_EQ(platform::languageFromLocale(c.locale), c.code) << "locale " << c.locale;
}

// The identifier comes from the project settings, a file: it names a folder in the data home and
// can never lead out of it.
TEST(PlatformDataFolder, AnIdentifierWithPathCharactersStaysInsideTheDataHome) {
  const fs::path home = fs::temp_directory_path() / ("ot_data_home_" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  const char* previous = std::getenv("XDG_DATA_HOME");
  const std::string kept = previous ? previous : "";
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  struct Case {
    const char* appId;
    const char* folder;  // the data folder's name in the data home
    bool warned;
  } cases[] = {{"com.example.game", "com.example.game", false}, {"../escape", ".._escape", true},
               {"/etc/cron.d", "_etc_cron.d", true},           {"a/../../b", "a_.._.._b", true},
               {"..", "com.pelorin.escape", true},              {"back\\slash", "back_slash", true}};
  for (const auto& c : cases) {
    platform::resetServices();
    std::vector<std::string> warnings;
    int sink = log::addSink([&](LogLevel level, const std::string& text) {
      if (level == LogLevel::Warning) warnings.push_back(text);
    });
    platform::setApplicationIdentity(c.appId, "Game");
    const fs::path folder = platform::dataFolder();
    log::removeSink(sink);
    EXPECT_EQ(folder, home / c.folder) << c.appId;
    EXPECT_EQ(platform::applicationIdentifier(), c.appId) << "the save's key stays as given";
    EXPECT_TRUE(fs::is_directory(folder)) << c.appId;
    EXPECT_EQ(!warnings.empty(), c.warned) << c.appId;
    if (c.warned && !warnings.empty()) {
      EXPECT_NE(warnings[0].find(c.appId), std::string::npos) << warnings[0];
    }
  }
  platform::resetServices();
  if (previous) ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
  fs::remove_all(home);
}

TEST(PlatformUrl, OnlyWebAndMailSchemesAreOpened) {
  std::vector<std::string> opened;
  platform::setUrlLauncher([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  struct Case {
    const char* url;
    bool accepted;
  } cases[] = {{"https://example.org/game", true}, {"http://example.org", true},
               {"mailto:team@example.org", true},  {"HTTPS://EXAMPLE.ORG", true},
               {"file:///etc/passwd", false},      {"javascript:alert(1)", false},
               {"https:/broken", false},           {"no scheme", false},
               {"https://x\n; rm -rf /", false},   {"market://details?id=1", false}};
  for (auto& c : cases) EXPECT_EQ(platform::openUrl(c.url), c.accepted) << c.url;
  EXPECT_EQ(opened.size(), 4u);
  platform::setUrlLauncher(nullptr);
}

TEST(PlatformRandom, StaysInHalfOpenRange) {
  platform::seedRandom(7);
  for (int i = 0; i < 1000; ++i) {
    int v = platform::randomInt(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
  }
  EXPECT_EQ(platform::randomInt(5, 5), 5);
}

TEST(PlatformJson, ParseErrorNamesSourceLineAndColumn) {
  auto r = parseJson("{\n  \"a\": 1,\n  \"b\": ]\n}", "scene.json");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("scene.json:3:"), std::string::npos) << r.error();
  EXPECT_TRUE(parseJson("// a comment\n{\"a\": 1 /* inline */}", "x").ok());
}

TEST(PlatformJson, AtomicWriteReplacesAndKeepsBackup) {
  fs::path dir = fs::temp_directory_path() / ("ot_atomic_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string file = (dir / "save.dat").string();
  ASSERT_TRUE(writeFileAtomic(file, "first", true).ok());
  ASSERT_TRUE(writeFileAtomic(file, "second", true).ok());
  EXPECT_EQ(readTextFile(file).value(), "second");
  EXPECT_EQ(readTextFile(file + ".bak").value(), "first");
  EXPECT_FALSE(fs::exists(file + ".tmp"));
  auto missing = readTextFile((dir / "none.json").string());
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("none.json"), std::string::npos);
  fs::remove_all(dir);
}
