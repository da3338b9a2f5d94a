/*
 * Keeps the process-wide settings (identity, data folder, language, URL launcher) in one State and
 * answers questions about the machine from them and the environment. The data folder and the
 * language are worked out at each request, so a later setter changes the next answer. State has no
 * lock, while the random generator stands apart from it behind its own mutex. URLs have to pass
 * isOpenableUrl() before a launcher gets them.
 */
#include "engine/platform/platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>

#include "engine/platform/log.h"

extern char** environ;

namespace engine::platform {

namespace {

const char* const kDefaultAppId = "com.pelorin.escape";

// The member defaults are also what resetServices() restores, since it assigns a new State; a
// field added here is reset with the rest.
struct State {
  std::string appId = kDefaultAppId;
  std::string product = "Escape";
  std::string dataFolder;
  std::string language;
  std::function<bool(const std::string&)> launcher;
};

State& state() {
  static State s;
  return s;
}

// Static initialisation runs on the thread that starts the process, before main.
const std::thread::id kMainThread = std::this_thread::get_id();

std::mutex& randomMutex() {
  static std::mutex m;
  return m;
}

// Call with randomMutex() held, because every draw changes the generator. It is seeded from the
// system on first use, until seedRandom() replaces that.
std::mt19937& rng() {
  static std::mt19937 r{std::random_device{}()};
  return r;
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool launchWithXdgOpen(const std::string& url) {
  // posix_spawnp with an argument vector: the URL is never seen by a shell.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  // The error number is returned directly, not left in errno. Success means that xdg-open was
  // started, not that the page opened.
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) return false;
  // Reap it in the background so that no zombie stays; the handler itself keeps running.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace

void resetServices() { state() = State{}; }

namespace {
// The identifier as a single folder name: any character but letters, digits, '.', '-' and '_'
// becomes '_', and "." or ".." becomes the default name.
std::string folderNameOf(const std::string& appId) {
  std::string safe = appId;
  for (char& c : safe) {
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    if (!plain) c = '_';
  }
  // Both names consist of allowed characters, so the loop leaves them alone, yet in a path they
  // mean the folder itself and its parent.
  return safe == "." || safe == ".." ? kDefaultAppId : safe;
}
}  // namespace

// An empty argument keeps the current value. The identifier is stored unchanged; only the folder
// name is adapted, for example "my game/1" to "my_game_1".
void setApplicationIdentity(const std::string& appId, const std::string& productName) {
  if (!appId.empty()) {
    state().appId = appId;
    if (const std::string folder = folderNameOf(appId); folder != appId)
      log::warning("application identifier '" + appId + "' cannot name a folder as it is; the data folder is '" +
                   folder + "' in the data home");
  }
  if (!productName.empty()) state().product = productName;
}

const std::string& applicationIdentifier() { return state().appId; }
const std::string& productName() { return state().product; }

void setDataFolder(const std::string& path) { state().dataFolder = path; }

namespace {

// A folder that was set is used as given, without the identifier appended. Otherwise, with
// XDG_DATA_HOME empty or unset and HOME=/home/me, the result is /home/me/.local/share/ plus the
// folder name.
std::string dataFolderPath() {
  std::string folder = state().dataFolder;
  if (!folder.empty()) return folder;
  std::string base;
  if (auto xdg = environmentValue("XDG_DATA_HOME")) {
    base = *xdg;
  } else if (auto home = environmentValue("HOME")) {
    base = *home + "/.local/share";
  } else {
    base = std::filesystem::temp_directory_path().string();
  }
  return base + "/" + folderNameOf(state().appId);
}

// Creates the folder when it is missing, private to the player (their progress and log live
// there); true when it is a folder afterwards.
bool ensureDataFolder(const std::string& folder, std::error_code& ec) {
  namespace fs = std::filesystem;
  // The call returns true only when it made a new folder, so the permissions of one that already
  // existed stay as they are.
  if (fs::create_directories(folder, ec)) fs::permissions(folder, fs::perms::owner_all, ec);
  return fs::is_directory(folder, ec);
}

}  // namespace

// Returns the path even when the folder could not be made; prepareDataFolder() is the call that
// reports a failure.
std::string dataFolder() {
  std::string folder = dataFolderPath();
  std::error_code ec;
  ensureDataFolder(folder, ec);
  return folder;
}

Status prepareDataFolder() {
  const std::string folder = dataFolderPath();
  std::error_code ec;
  if (ensureDataFolder(folder, ec)) return Status::success();
  const std::string why = ec ? ec.message() : "a file of that name is in the way";
  return Error{"cannot create the data folder '" + folder + "' (" + why +
               "): make its parent folder writable, or pass --data-dir with a folder you can write to"};
}

void setLanguageOverride(const std::string& code) { state().language = lower(code); }

std::string languageFromLocale(const std::string& locale) {
  std::string l = locale;
  // Cut before the comparison, so that "C.UTF-8" is recognised as "C". "sr_RS@latin" becomes
  // "sr_RS" here and "sr-rs" at the end.
  if (auto dot = l.find_first_of(".@"); dot != std::string::npos) l = l.substr(0, dot);
  if (l.empty() || l == "C" || l == "POSIX") return "en";
  std::replace(l.begin(), l.end(), '_', '-');
  return lower(l);
}

std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

std::string systemLanguage() {
  if (!state().language.empty()) return state().language;
  // The first variable with a value decides, even when that means English: LC_ALL=C with
  // LANG=ja_JP.UTF-8 gives "en".
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (auto v = environmentValue(var)) return languageFromLocale(*v);
  }
  return "en";
}

int randomInt(int min, int max) {
  // An empty range has to leave here, because the distribution needs a lower bound that is not
  // above the upper one. Its bounds are both inclusive, hence max - 1 below: (0, 3) draws 0, 1 or
  // 2.
  if (max <= min) return min;
  std::lock_guard lock(randomMutex());
  return std::uniform_int_distribution<int>(min, max - 1)(rng());
}

void seedRandom(unsigned seed) {
  std::lock_guard lock(randomMutex());
  rng().seed(seed);
}

bool isOpenableUrl(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = lower(url.substr(0, colon));
  // Control characters have no place in a URL handed to another program.
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) return false;
  if (scheme == "mailto") return url.size() > colon + 1;
  if (scheme != "http" && scheme != "https") return false;
  return url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
}

bool openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    log::warning("openUrl: refused \"" + url + "\": only http, https and mailto are opened");
    return false;
  }
  bool ok = state().launcher ? state().launcher(url) : launchWithXdgOpen(url);
  if (!ok) log::warning("openUrl: could not start a handler for \"" + url + "\"");
  return ok;
}

void setUrlLauncher(std::function<bool(const std::string&)> launcher) { state().launcher = std::move(launcher); }

bool isMainThread() { return std::this_thread::get_id() == kMainThread; }

// Finds a name but creates nothing, so two calls within one second return the same path unless the
// first file was created in between.
std::string unusedTimestampedPath(const std::string& prefix, const std::string& suffix) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = prefix + stamp;
  std::string path = base + suffix;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(path, ec); ++n) path = base + "-" + std::to_string(n) + suffix;
  return path;
}

}  // namespace engine::platform
