#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {

/// Every living component of one kind, so that the UI need not search the scene for them.
template <class T>
class Roster {
 public:
  /// From the component's constructor.
  static void Enrol(T& component) { Members().push_back(component); }

  /// In the order made. A copy, so more may be made while you walk it.
  static std::vector<T*> Running() {
    std::erase_if(Members(), [](const Ref<T>& member) { return !member; });
    std::vector<T*> running;
    for (const Ref<T>& member : Members()) {
      if (member->IsRunning()) running.push_back(member.Get());
    }
    return running;
  }

 private:
  static std::vector<Ref<T>>& Members() {
    static auto& members = *new std::vector<Ref<T>>;
    return members;
  }
};

}  // namespace engine::ui
