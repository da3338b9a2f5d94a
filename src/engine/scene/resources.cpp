/*
 * Maps resource paths to files under one root folder and caches what the registered loaders make
 * of them. loadTyped() looks in the cache, then calls the loader for the type; a loader that goes
 * through loadUntyped() gets its path resolved and its read failures recorded. These records tell
 * a file that is there but does not load from one that is missing. All of it lives in one static
 * state with no locking, and changing the root drops the cache and the failure records.
 */
#include "engine/scene/resources.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/platform/json.h"
#include "engine/platform/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using ResourceCache = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>;

struct ResourceState {
  std::string root = "assets/Resources";
  // The root with links resolved, worked out once: every file resolved is checked against it.
  std::optional<fs::path> realRoot;
  // Keyed by type, as the cache is by type and path, so one path can be loaded as several types
  // side by side.
  std::map<std::type_index, Resources::Loader> loaders;
  ResourceCache cache;
  std::set<std::string> unloadable;  // paths whose last load failed on a file that is there
  unsigned long loadFailures = 0;     // every such failure, to tell a load that hit one
  bool unloadableAreErrors = false;
};

ResourceState& state() {
  static ResourceState s;
  return s;
}

// True when `file`, with links resolved, lies inside `realFolder` (itself already resolved).
bool liesUnder(const fs::path& file, const fs::path& realFolder) {
  std::error_code ec;
  fs::path real = fs::weakly_canonical(file, ec);
  if (ec) return false;
  // Compares whole path components, not characters: with the folder /data/Res, /data/Res/a.png is
  // inside and /data/ResOld/a.png is not.
  auto [folderEnd, fileIt] = std::mismatch(realFolder.begin(), realFolder.end(), real.begin(), real.end());
  return folderEnd == realFolder.end();
}

// True when `file`, with links resolved, lies inside the root.
bool insideRoot(const fs::path& file) {
  auto& s = state();
  std::error_code ec;
  // A failed resolution is not stored, so the next call tries again.
  if (!s.realRoot) {
    fs::path realRoot = fs::weakly_canonical(s.root, ec);
    if (ec) return false;
    s.realRoot = realRoot;
  }
  return liesUnder(file, *s.realRoot);
}

}  // namespace

bool Resources::isInsideFolder(const std::string& file, const std::string& folder) {
  std::error_code ec;
  fs::path realFolder = fs::weakly_canonical(folder, ec);
  return !ec && liesUnder(file, realFolder);
}

void Resources::setRoot(const std::string& dir) {
  state().root = dir;
  // The resolved root belongs to the old folder; if it were kept, files in the new one would be
  // refused.
  state().realRoot.reset();
  clearCache();
}

const std::string& Resources::root() { return state().root; }

bool Resources::isSafeRelativePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return false;
  fs::path p(path);
  for (const auto& part : p) {
    // An empty part comes from a trailing slash, so "Maps/" is refused, as is ".." at any
    // position.
    if (part == ".." || part.string().empty()) return false;
  }
  return true;
}

std::optional<std::string> Resources::resolve(const std::string& path, const std::vector<std::string>& extensions) {
  if (!isSafeRelativePath(path)) {
    log::warning("Resources: refused path \"" + path + "\": resource paths are relative and stay inside the resource folder");
    return std::nullopt;
  }
  fs::path base = fs::path(root()) / path;
  std::error_code ec;
  // The order of extensions is the order of preference, and the first regular file decides: if it
  // leads outside the root, the later extensions are not tried.
  for (const std::string& ext : extensions) {
    fs::path candidate = base;
    // Appends to the name instead of replacing an extension, so "v1.2" with ".json" becomes
    // "v1.2.json".
    candidate += ext;
    if (!fs::is_regular_file(candidate, ec)) continue;
    if (!insideRoot(candidate)) {
      log::warning("Resources: refused path \"" + path + "\": it leads outside the resource folder");
      return std::nullopt;
    }
    return candidate.string();
  }
  return std::nullopt;
}

bool Resources::exists(const std::string& path, const std::vector<std::string>& extensions) {
  return resolve(path, extensions).has_value();
}

std::optional<std::string> Resources::loadText(const std::string& path) {
  auto file = resolve(path, {".json", ".txt", ".bytes", ""});
  if (!file) return std::nullopt;
  auto text = readTextFile(*file);
  if (!text) {
    log::warning("Resources: " + text.error());
    return std::nullopt;
  }
  return std::move(text).value();
}

std::shared_ptr<void> Resources::loadUntyped(const std::string& path, const std::vector<std::string>& extensions,
                                             const std::function<UntypedResult(const std::string& file)>& read) {
  auto file = resolve(path, extensions);
  // A file that was not found is not recorded as a failure, so doesNotLoad() does not report a
  // path that is merely missing.
  if (!file) return nullptr;
  auto resource = read(*file);
  if (resource) return std::move(resource).value();
  // Parsers' reasons start with the file (file:line:column); the others get it in front.
  const std::string& reason = resource.error();
  state().unloadable.insert(path);
  ++state().loadFailures;
  log::error("Resources: cannot load \"" + path + "\": " + (reason.starts_with(*file) ? reason : *file + ": " + reason));
  return nullptr;
}

void Resources::registerTyped(std::type_index type, Loader loader) { state().loaders[type] = std::move(loader); }

std::shared_ptr<void> Resources::loadTyped(std::type_index type, const std::string& path) {
  auto& s = state();
  auto key = std::make_pair(type, path);
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  auto loader = s.loaders.find(type);
  if (loader == s.loaders.end()) {
    log::error("Resources: no loader for the type asked for \"" + path + "\"");
    return nullptr;
  }
  // The loader may load other resources in turn. If one of those fails and this load gives
  // nothing, the counter has moved and this path is marked as well. Failures are not cached, so
  // the next request runs the loader again.
  const unsigned long failuresBefore = s.loadFailures;
  auto value = loader->second(path);
  if (value) {
    s.cache.emplace(key, value);
    s.unloadable.erase(path);
  } else if (s.loadFailures != failuresBefore) {
    s.unloadable.insert(path);
  }
  return value;
}

bool Resources::doesNotLoad(const std::string& path) { return state().unloadable.count(path) > 0; }

void Resources::setUnloadableResourcesAreErrors(bool errors) { state().unloadableAreErrors = errors; }

bool Resources::unloadableResourcesAreErrors() { return state().unloadableAreErrors; }

void Resources::clearCache() {
  state().cache.clear();
  state().unloadable.clear();
}

class Resources::CachedResources {
 public:
  ResourceCache entries;
};

// Swapping leaves the live cache empty, while the returned holder keeps the resources alive until
// they are restored or dropped.
std::shared_ptr<Resources::CachedResources> Resources::takeCache() {
  auto cached = std::make_shared<CachedResources>();
  cached->entries.swap(state().cache);
  return cached;
}

void Resources::restoreCache(std::shared_ptr<CachedResources> cached) {
  // Replaces the cache outright, so entries added since takeCache() are dropped from it.
  if (cached) state().cache = std::move(cached->entries);
}

// Takes the default root from a fresh state. Registered loaders stay, so loading works on without
// registering them again.
void Resources::reset() {
  setRoot(ResourceState{}.root);
  state().unloadableAreErrors = false;
}

}  // namespace engine
