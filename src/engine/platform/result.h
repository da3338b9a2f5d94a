#pragma once
// A value or an error message. Bad data from files travels as a Result so that callers can log
// it and keep running; programmer errors use OT_ASSERT instead. Reading the value of an error or
// the error of a success is such a programmer error.
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/platform/assert.h"

namespace engine {

struct Error {
  std::string message;
  // The errno value when the system refused (ENOSPC, EROFS, EACCES, ...); 0 for bad data, so a
  // caller can tell the player why in words of its own.
  int code = 0;
};

namespace detail {
// What error() gives when the assert handler returns instead of stopping.
inline const std::string& noErrorText() {
  static const std::string empty;
  return empty;
}
}  // namespace detail

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : data_(std::move(value)) {}
  Result(Error error) : data_(std::move(error)) {}

  bool ok() const { return data_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() & {
    checkValue();
    return std::get<0>(data_);
  }
  const T& value() const& {
    checkValue();
    return std::get<0>(data_);
  }
  T&& value() && {
    checkValue();
    return std::get<0>(std::move(data_));
  }
  T* operator->() { return &value(); }
  T& operator*() { return value(); }
  const std::string& error() const {
    OT_ASSERT(!ok(), "error() of a Result that holds a value");
    return ok() ? detail::noErrorText() : std::get<1>(data_).message;
  }

 private:
  void checkValue() const { OT_ASSERT(ok(), "value() of a Result that holds the error: " + std::get<1>(data_).message); }

  std::variant<T, Error> data_;
};

// Result of an operation with no value.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error.message)), code_(error.code) {}
  static Status success() { return {}; }
  bool ok() const { return !error_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const {
    OT_ASSERT(!ok(), "error() of a successful Status");
    return error_ ? *error_ : detail::noErrorText();
  }
  // The error's system code (0: none, or a success).
  int code() const { return code_; }

 private:
  std::optional<std::string> error_;
  int code_ = 0;
};

}  // namespace engine
