#pragma once
// Services of the machine the game runs on: the persistent data folder, the application's
// identity, the system language, the environment, random integers and opening URLs. Main thread, except random
// integers, which are safe from any thread.
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/result.h"

namespace engine::platform {

// The application identifier and product name from the project settings. The identifier (also
// the save's key, kept as given) names the data folder: there any character but letters,
// digits, '.', '-' and '_' becomes '_' and "." or ".." the default name, with a warning, so the
// folder never leads outside the data home.
void setApplicationIdentity(const std::string& appId, const std::string& productName);
const std::string& applicationIdentifier();
const std::string& productName();

// The persistent data folder: the one set by setDataFolder (the --data-dir option), otherwise
// $XDG_DATA_HOME/<app id> (~/.local/share/<app id>). Created when first asked for.
void setDataFolder(const std::string& path);
std::string dataFolder();
// Creates the data folder now; the error names the folder, the reason and what to do.
Status prepareDataFolder();

// The system language as a lower-case code with region, for example "en", "zh-cn", "zh-tw",
// "ja", "ko". Read from the locale (LC_ALL, LC_MESSAGES, LANG) unless overridden.
void setLanguageOverride(const std::string& code);
// The value of an environment variable, or nothing when it is unset or empty (an empty value is
// how a shell clears one for a single command).
std::optional<std::string> environmentValue(const char* name);

std::string systemLanguage();
// Turns a locale string such as "zh_CN.UTF-8" into "zh-cn"; "C" and "POSIX" become "en".
std::string languageFromLocale(const std::string& locale);

// A path for a file made now that no file has: <prefix>YYYYMMDD-HHMMSS<suffix> in UTC, with
// -2, -3, … before the suffix when that name is taken (two in one second).
std::string unusedTimestampedPath(const std::string& prefix, const std::string& suffix = "");

// Uniform integer in [min, max) (max exclusive, as the game code expects); min when max <= min.
int randomInt(int min, int max);
void seedRandom(unsigned seed);

// True on the thread that started the process, which runs the frame and owns every scene object.
bool isMainThread();

// Opens http, https and mailto URLs with the desktop's handler, started without a shell.
// Returns false (and logs why) for any other scheme or when nothing could be started.
bool openUrl(const std::string& url);
// Tests replace the launcher to see what would be opened; an empty function restores xdg-open.
void setUrlLauncher(std::function<bool(const std::string&)> launcher);
// True when the URL is one openUrl accepts.
bool isOpenableUrl(const std::string& url);

// Back to a fresh process: the default identity, no data folder or language set, xdg-open as the
// launcher (tests).
void resetServices();

}  // namespace engine::platform
