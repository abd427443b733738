/*
 * Shows an alert with two buttons and runs the action that belongs to the pressed one; the dismiss
 * action goes straight to the alert.
 */
#include "sdk/services/consent/zembrix_native_popup.h"

#include "engine/ui/alert.h"

namespace com::zembrix::sdk {

using namespace engine;

ZembrixNativePopup::ZembrixNativePopup(std::string title, std::string description, std::string leftButtonStr,
                                       Action leftButtonAction, std::string rightButtonStr, Action rightButtonAction,
                                       Action dismissAction)
    : _leftButtonAction(std::move(leftButtonAction)), _rightButtonAction(std::move(rightButtonAction)) {
  // Each button holds a copy of the popup, because a temporary one, such as the consent manager
  // creates, is gone before the player presses anything.
  ui::Alert::Show(std::move(title), std::move(description),
                  {{std::move(leftButtonStr), [*this] { OnResulted(platformLeftResult); }},
                   {std::move(rightButtonStr), [*this] { OnResulted(platformRightResult); }}},
                  std::move(dismissAction));
}

void ZembrixNativePopup::OnResulted(int buttonIndex) const {
  // Any index other than platformRightResult counts as the left button.
  const Action& action = buttonIndex == platformRightResult ? _rightButtonAction : _leftButtonAction;
  if (action) action();
}

}  // namespace com::zembrix::sdk
