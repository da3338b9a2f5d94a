/*
 * Gives a test an empty directory of its own, makes it the engine's data folder and deletes it at
 * the end of the object's life; the static helpers move exact bytes in and out.
 */
#pragma once
// A fresh data folder per test, removed afterwards, so tests never touch the player's own saves.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/platform.h"

class TempDataFolder {
 public:
  TempDataFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("ot_data_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // A crashed run whose process id has come round again may have left files under this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    engine::platform::setDataFolder(path_.string());
  }
  ~TempDataFolder() {
    std::error_code ec;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  static void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

 private:
  std::filesystem::path path_;
};
