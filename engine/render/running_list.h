#pragma once

#include <vector>

namespace engine {

/// The running components of one type, in the order in which they started, so that drawing never walks the scene. The
/// type keeps the list from its enable and disable hooks. Never destroyed: the scene may outlast other statics.
template <class T>
std::vector<T*>& RunningList() {
  static auto& list = *new std::vector<T*>;
  return list;
}

}  // namespace engine
