#pragma once
// Reading the boxed arguments of a game event: the value at `index` when it is there and of the
// expected type, else nullptr (handlers ignore posts of the wrong shape).
#include <any>
#include <cstddef>

#include "core/event_manager.h"

template <class T>
const T* BNEventArg(const OTEventArgs& args, std::size_t index) {
  return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}
