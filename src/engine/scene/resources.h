#pragma once
// The resource loader: files under the resource root (assets/Resources) named by a path without
// extension, as data and code name them ("Configs/LevelCfg", "SpriteAtlas/ItemAtlas").
// Paths are relative and never leave the root: "..", absolute paths and symbolic links that
// point outside are refused with a log line. Main thread.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Resources {
 public:
  // The folder that holds every resource; set once at start-up.
  static void setRoot(const std::string& dir);
  static const std::string& root();

  // The file of a resource path with the first extension that exists ("" tries the path as
  // written). nullopt when missing or refused (refusals are logged).
  static std::optional<std::string> resolve(const std::string& path, std::initializer_list<const char*> extensions);
  // True when the path is relative, has no ".." part and no empty or absolute part.
  static bool isSafeRelativePath(const std::string& path);

  // Text of a text resource (.json, .txt, .bytes, or no extension). nullopt when missing.
  static std::optional<std::string> loadText(const std::string& path);
  static bool exists(const std::string& path, std::initializer_list<const char*> extensions);

  // Typed loading through loaders registered per type (sprites, clips, atlases, templates);
  // results are cached by path until clearCache. nullptr when missing or unreadable (logged).
  template <class T>
  static std::shared_ptr<T> load(const std::string& path) {
    return std::static_pointer_cast<T>(loadTyped(typeid(T), path));
  }
  using Loader = std::function<std::shared_ptr<void>(const std::string& path)>;
  template <class T>
  static void registerLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
    registerTyped(typeid(T), [loader](const std::string& p) { return std::static_pointer_cast<void>(loader(p)); });
  }
  static void clearCache();
  // Back to a fresh process: the default root and an empty cache. Loaders stay registered.
  static void reset();

 private:
  static std::shared_ptr<void> loadTyped(std::type_index type, const std::string& path);
  static void registerTyped(std::type_index type, Loader loader);
};

}  // namespace engine
