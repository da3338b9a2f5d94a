#pragma once
// Real reasons for a save to fail, made and lifted inside the test process, for root too (root
// writes through file modes, so a mode alone stops nothing):
//   DiskFull          a file-size limit of a few bytes (SIGXFSZ ignored): writes fail with EFBIG
//                     as they would with ENOSPC;
//   ImmutableFolder   the folder marked immutable: nothing can be created in it (EPERM);
//   NoWritePermission the folder made 0500 and, for root, the right to override file modes taken
//                     from this thread for as long as the fault lasts (EACCES).
// Each start() answers "" when the fault is on, else why it cannot be made here (for a skip).
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

class SaveFault {
 public:
  virtual ~SaveFault() = default;
  virtual std::string start(const std::filesystem::path& folder) = 0;
  virtual void stop() = 0;
  // The errno value a save fails with under this fault.
  virtual int code() const = 0;
};

class DiskFull : public SaveFault {
 public:
  ~DiskFull() override { stop(); }
  std::string start(const std::filesystem::path&) override {
    if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return std::strerror(errno);
    rlimit small = saved_;
    small.rlim_cur = 8;
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return std::strerror(errno);
    on_ = true;
    return "";
  }
  void stop() override {
    if (!on_) return;
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
    on_ = false;
  }
  int code() const override { return EFBIG; }

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
  bool on_ = false;
};

class ImmutableFolder : public SaveFault {
 public:
  ~ImmutableFolder() override { stop(); }
  std::string start(const std::filesystem::path& folder) override {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    if (fd_ < 0 || ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return std::string("no file attributes: ") + std::strerror(errno);
    flags |= FS_IMMUTABLE_FL;
    if (::ioctl(fd_, FS_IOC_SETFLAGS, &flags) != 0) return std::string("cannot mark the folder immutable: ") + std::strerror(errno);
    on_ = true;
    return "";
  }
  void stop() override {
    if (on_) {
      int flags = 0;
      ::ioctl(fd_, FS_IOC_GETFLAGS, &flags);
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
      on_ = false;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int code() const override { return EPERM; }

 private:
  int fd_ = -1;
  bool on_ = false;
};

class NoWritePermission : public SaveFault {
 public:
  ~NoWritePermission() override { stop(); }
  std::string start(const std::filesystem::path& folder) override {
    folder_ = folder;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    on_ = true;
    if (::geteuid() != 0) return "";
    if (!capabilities(saved_)) return std::string("cannot read capabilities: ") + std::strerror(errno);
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    if (!setCapabilities(lowered)) return std::string("cannot drop capabilities: ") + std::strerror(errno);
    dropped_ = true;
    return "";
  }
  void stop() override {
    if (dropped_) setCapabilities(saved_);
    dropped_ = false;
    if (on_) std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    on_ = false;
  }
  int code() const override { return EACCES; }

 private:
  static bool capabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
  }
  static bool setCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
  }

  std::filesystem::path folder_;
  __user_cap_data_struct saved_[2]{};
  bool on_ = false;
  bool dropped_ = false;
};
