/*
 * Checks the platform layer through its public functions: locale mapping, the data folder, URL
 * opening, random integers, JSON parsing, atomic file writes and the log file. Several tests run a
 * table of cases and print the failing case. The application identity, the URL launcher, the log
 * sinks and XDG_DATA_HOME are shared by the whole process and there is no fixture, so a test that
 * changes one of them puts it back itself. Tests that create files work in a temp folder with the
 * process id in its name and remove it at the end.
 */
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

// The encoding after '.' and the modifier after '@' are dropped, '_' becomes '-' and the rest is
// lower-cased, so "ja_JP.eucJP" gives "ja-jp". "C", "POSIX" and an empty locale name no language
// and fall back to plain "en".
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
  // A failed earlier run with the same process id may have left its folders here.
  fs::remove_all(home);
  fs::create_directories(home);
  const char* previous = std::getenv("XDG_DATA_HOME");
  // setenv may invalidate the pointer getenv returned, so the value is copied first; afterwards
  // `previous` serves only to tell whether the variable was set.
  const std::string kept = previous ? previous : "";
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  // Separators turn into '_' and dots stay, so "a/../../b" becomes the single name "a_.._.._b".
  // ".." has no separator to replace but would name the parent folder, so a fixed fallback name is
  // expected. A warning is due exactly when the folder name differs from the identifier.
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
    // Added before the identity is set, so a warning from that call or from dataFolder() is
    // caught. The lambda refers to this iteration's vector, so the sink has to be removed before
    // the iteration ends.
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
    // The EXPECT above does not stop the test, so an empty list must be ruled out before
    // warnings[0] is read.
    if (c.warned && !warnings.empty()) {
      EXPECT_NE(warnings[0].find(c.appId), std::string::npos) << warnings[0];
    }
  }
  platform::resetServices();
  // A variable that was unset is removed again, since an empty value is not the same as none.
  if (previous) ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
  fs::remove_all(home);
}

TEST(PlatformUrl, OnlyWebAndMailSchemesAreOpened) {
  std::vector<std::string> opened;
  // Records the URL instead of starting a browser. It refers to the local vector, so the launcher
  // is cleared before the test returns.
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
  // Four cases are accepted, so a count of 4 shows that the refused URLs never reached the
  // launcher, which a false result alone would not prove.
  EXPECT_EQ(opened.size(), 4u);
  platform::setUrlLauncher(nullptr);
}

TEST(PlatformRandom, StaysInHalfOpenRange) {
  platform::seedRandom(7);
  for (int i = 0; i < 1000; ++i) {
    int v = platform::randomInt(3, 6);
    // ASSERT ends the test at the first bad value rather than reporting up to a thousand.
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
  }
  // An empty range has no value to pick; the lower bound comes back.
  EXPECT_EQ(platform::randomInt(5, 5), 5);
}

TEST(PlatformJson, ParseErrorNamesSourceLineAndColumn) {
  auto r = parseJson("{\n  \"a\": 1,\n  \"b\": ]\n}", "scene.json");
  ASSERT_FALSE(r.ok());
  // The stray ']' stands on the third line. The column is left open here; the nesting cases of the
  // next test pin one down.
  EXPECT_NE(r.error().find("scene.json:3:"), std::string::npos) << r.error();
  EXPECT_TRUE(parseJson("// a comment\n{\"a\": 1 /* inline */}", "x").ok());
}

TEST(PlatformJson, EveryReaderFailureIsAnErrorWithItsPlace) {
  // Far past the limit of 256: the reader has to stop at bracket 257 instead of descending through
  // all 100000.
  std::string deep(100000, '[');
  struct Case {
    std::string text;
    const char* where;
    const char* reason;
  } cases[] = {
      {"{\n  \"a\": 1e400\n}", "t.json:2:", "number overflow"},
      {"[1, -1e400]", "t.json:1:", "number overflow"},
      {deep, "t.json:1:257:", "nested deeper than 256 levels"},
      {"// [[[\n" + std::string(257, '[') + std::string(257, ']'), "t.json:2:257:", "nested deeper than 256"},
      {"{\"a\": {\"b\": tru}}", "t.json:1:", "bad JSON"},
  };
  for (const auto& c : cases) {
    auto r = parseJson(c.text, "t.json");
    ASSERT_FALSE(r.ok()) << c.text.substr(0, 40);
    EXPECT_NE(r.error().find(c.where), std::string::npos) << r.error();
    EXPECT_NE(r.error().find(c.reason), std::string::npos) << r.error();
  }
  EXPECT_TRUE(parseJson(std::string(256, '[') + std::string(256, ']'), "t.json").ok()) << "the limit itself is allowed";
}

// A repeated key keeps the place of its first appearance but takes the last value: "z" stays in
// front and holds 3.
TEST(PlatformJson, ObjectsKeepKeyOrderAndTheLastValueOfARepeatedKey) {
  auto r = parseJson(R"({"z": 1, "a": {"k": [1, {"x": null}]}, "z": 3, "m": "s"})", "t.json");
  ASSERT_TRUE(r.ok()) << r.error();
  std::vector<std::string> keys;
  for (auto it = r.value().begin(); it != r.value().end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
  EXPECT_EQ(r.value()["z"], 3);
  EXPECT_TRUE(r.value()["a"]["k"][1]["x"].is_null());
  EXPECT_EQ(r.value().dump(), R"({"z":3,"a":{"k":[1,{"x":null}]},"m":"s"})");
}

TEST(PlatformJson, AtomicWriteReplacesAndKeepsBackup) {
  fs::path dir = fs::temp_directory_path() / ("ot_atomic_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string file = (dir / "save.dat").string();
  // A backup is asked for although no file exists yet; that must not make the first write fail.
  ASSERT_TRUE(writeFileAtomic(file, "first", true).ok());
  ASSERT_TRUE(writeFileAtomic(file, "second", true).ok());
  EXPECT_EQ(readTextFile(file).value(), "second");
  EXPECT_EQ(readTextFile(file + ".bak").value(), "first");
  // A leftover temporary file would show up under a name starting with "save.dat.tmp".
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find("save.dat.tmp"), std::string::npos) << entry.path();
  auto missing = readTextFile((dir / "none.json").string());
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("none.json"), std::string::npos);
  fs::remove_all(dir);
}

TEST(PlatformJson, AtomicWriteFollowsNoPlantedLinkAndSetsTheMode) {
  fs::path dir = fs::temp_directory_path() / ("ot_atomic_link_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string file = (dir / "save.dat").string();
  std::string victim = (dir / "victim").string();
  { std::ofstream(victim) << "keep me"; }
  // Links at every name a predictable writer might use.
  for (const char* name : {"save.dat.tmp", "save.dat.bak.tmp", "save.dat.tmp-0"}) fs::create_symlink(victim, dir / name);
  // Had the writer opened one of the planted names and followed the link, the text would have
  // landed in `victim`.
  ASSERT_TRUE(writeFileAtomic(file, "first", true, 0600).ok());
  ASSERT_TRUE(writeFileAtomic(file, "second", true, 0600).ok());
  EXPECT_EQ(readTextFile(victim).value(), "keep me");
  EXPECT_EQ(readTextFile(file).value(), "second");
  // The backup must carry the requested mode too: 0600, with no bit for group or others.
  for (const std::string& f : {file, file + ".bak"})
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write) << f;
  fs::remove_all(dir);
}

TEST(PlatformLog, ALogFileThatCannotBeOpenedSaysWhichAndWhyAndTheLogGoesOn) {
  // The parent folder is never created, so opening fails for a known reason, whose system text
  // ends the expected message.
  const std::string file = (fs::temp_directory_path() / ("ot_no_such_folder_" + std::to_string(::getpid())) / "game.log").string();
  Status st = log::openFile(file);
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), file + ": cannot open the log: No such file or directory");
  LogCapture capture;
  log::info("still logged");
  EXPECT_TRUE(capture.contains("still logged"));
}

TEST(PlatformLog, TheLogFileIsPrivateToThePlayer) {
  fs::path dir = fs::temp_directory_path() / ("ot_log_mode_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string file = (dir / "game.log").string();
  { std::ofstream(file) << "from an older run\n"; }
  // The old file starts as 0644, so the mode must be narrowed on an existing file as well, not
  // just set when a new one is created.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(log::openFile(file));
  log::closeFile();
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // rfind with position 0 matches only at the start, so a result of 0 means "begins with" and
  // leaves room for newer lines after it.
  EXPECT_EQ(readTextFile(file).value().rfind("from an older run\n", 0), 0u) << "the old lines are kept";
  fs::remove_all(dir);
}
