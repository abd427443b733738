#pragma once

#include <string>

#include "engine/core/event.h"

namespace com::zembrix::sdk {

/// A two-button alert, shown as soon as it is made. The alert keeps a copy, so the object need not outlive it.
class ZembrixNativePopup {
 public:
  /// The right button is the prominent one. `dismissAction` runs if the alert closes without either.
  ZembrixNativePopup(std::string title, std::string description, std::string leftButtonStr,
                     engine::Action leftButtonAction, std::string rightButtonStr, engine::Action rightButtonAction,
                     engine::Action dismissAction = {});

 private:
  static constexpr int platformRightResult = 0;
  static constexpr int platformLeftResult = 1;

  void OnResulted(int buttonIndex) const;

  engine::Action _leftButtonAction;
  engine::Action _rightButtonAction;
};

}  // namespace com::zembrix::sdk
