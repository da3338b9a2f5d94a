#pragma once
// The resource loader: files under the resource root (assets/Resources) named by a path without
// extension, as data and code name them ("Configs/LevelCfg", "SpriteAtlas/ItemAtlas").
// Paths are relative and never leave the root: "..", absolute paths and symbolic links that
// point outside are refused with a log line. Main thread.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/platform/result.h"

namespace engine {

class Resources {
 public:
  // The folder that holds every resource; set once at start-up.
  static void setRoot(const std::string& dir);
  static const std::string& root();

  // The file of a resource path with the first extension that exists ("" tries the path as
  // written). nullopt when missing or refused (refusals are logged).
  static std::optional<std::string> resolve(const std::string& path, const std::vector<std::string>& extensions);
  // True when the path is relative, has no ".." part and no empty or absolute part.
  static bool isSafeRelativePath(const std::string& path);
  // True when `file`, with links resolved, lies inside `folder`: a link must not reach out.
  static bool isInsideFolder(const std::string& file, const std::string& folder);

  // Text of a text resource (.json, .txt, .bytes, or no extension). nullopt when missing.
  static std::optional<std::string> loadText(const std::string& path);
  static bool exists(const std::string& path, const std::vector<std::string>& extensions);

  // Typed loading through loaders registered per type (sprites, clips, atlases, templates);
  // results are cached by path until clearCache. nullptr when missing or unreadable (the
  // unreadable ones are logged).
  template <class T>
  static std::shared_ptr<T> load(const std::string& path) {
    return std::static_pointer_cast<T>(loadTyped(typeid(T), path));
  }
  using Loader = std::function<std::shared_ptr<void>(const std::string& path)>;
  // A loader that builds its resource from other resources (a sprite of an atlas).
  template <class T>
  static void registerLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
    registerTyped(typeid(T), [loader](const std::string& p) { return std::static_pointer_cast<void>(loader(p)); });
  }
  // Reads one file into a resource; the error says why it cannot (naming the file is optional).
  template <class T>
  using FileReader = std::function<Result<std::shared_ptr<T>>(const std::string& file)>;
  // The one way a loader reads a resource stored in a file: the path resolves inside the root
  // with the first of `extensions` that exists, and `read` reads that file. A missing file gives
  // nullptr (the caller names the place that asked for it); a file that does not read gives
  // nullptr and one error line naming the path, the file and the reason.
  template <class T>
  static std::shared_ptr<T> loadFile(const std::string& path, const std::vector<std::string>& extensions,
                                     const FileReader<T>& read) {
    return std::static_pointer_cast<T>(loadUntyped(path, extensions, [&read](const std::string& file) -> UntypedResult {
      auto resource = read(file);
      if (!resource) return Error{resource.error()};
      return std::static_pointer_cast<void>(std::move(resource).value());
    }));
  }
  // Registers the loader of T as loadFile(path, extensions, read).
  template <class T>
  static void registerFileLoader(std::vector<std::string> extensions, FileReader<T> read) {
    registerLoader<T>([extensions = std::move(extensions), read = std::move(read)](const std::string& path) {
      return loadFile<T>(path, extensions, read);
    });
  }
  // True when the last load of `path` found its file but could not read or decode it (logged
  // with the reason), or failed because a file it is made of did so (a sprite of a damaged
  // picture or atlas); false for a resource that is missing or loaded.
  static bool doesNotLoad(const std::string& path);
  // Whether a field naming a resource that does not load fails its scene or template (true for
  // authoring tools, which must report it) or is left empty (the player: a damaged sound or
  // picture must not cost the whole scene). Missing resources always fail it.
  static void setUnloadableResourcesAreErrors(bool errors);
  static bool unloadableResourcesAreErrors();
  static void clearCache();
  // What the cache holds, taken out of it: a hot reload reads every resource from disk again and
  // puts the old ones back when the reload fails, so what is still running keeps its data.
  class CachedResources;
  static std::shared_ptr<CachedResources> takeCache();
  // Replaces the cache with what takeCache took (nullptr: leaves it as it is).
  static void restoreCache(std::shared_ptr<CachedResources> cached);
  // Back to a fresh process: the default root and an empty cache. Loaders stay registered.
  static void reset();

 private:
  using UntypedResult = Result<std::shared_ptr<void>>;
  static std::shared_ptr<void> loadUntyped(const std::string& path, const std::vector<std::string>& extensions,
                                           const std::function<UntypedResult(const std::string& file)>& read);
  static std::shared_ptr<void> loadTyped(std::type_index type, const std::string& path);
  static void registerTyped(std::type_index type, Loader loader);
};

}  // namespace engine
