/*
 * Pops the key bubble, by a tap or on behalf of the player, and makes it whole again. Both ways go
 * through `Pop`, which records which it was, reports it, bursts the bubble and then raises
 * `Popped`. The check of `_blocked` is in the tap handler, not in `Pop`.
 */
#include "game/screens/bubbles/key_bubble.h"

#include "game/screens/screen_analytics.h"

namespace UI::Overlays {

using Floating3DItemOverlayUIElements::Floating3DRewardedKeyBubbleUIElement;

void Floating3DRewardedKeyBubbleUIElement::ResetBubble() {
  // Comes first, since it activates the object and the animator takes "Reset" just while it is
  // running.
  StartFloating();
  _keyObject->SetActive(true);
  _isInGamePopped = false;
  _animator->ResetTrigger("Pop");  // left over if it was popped while hidden
  if (_animator->IsRunning()) _animator->SetTrigger("Reset");
  MakeTappable();
}

void Floating3DRewardedKeyBubbleUIElement::OnEnable() {
  if (_blocked) _animator->Play("Pop", 1);  // being hidden for a while must not blow it up again
}

void Floating3DRewardedKeyBubbleUIElement::OnTappedOnTheItem() {
  if (!_blocked) Pop(true);
}

void Floating3DRewardedKeyBubbleUIElement::Pop(bool isInGamePop) {
  _isInGamePopped = isInGamePop;
  SendLevelEvent("GD_KeyBalloon_Pop", {{"DuringLevel", isInGamePop ? 1 : 0}}, "Level");
  Burst();
  Popped(*this);
}

void Floating3DRewardedKeyBubbleOverlayUI::ResetBubble() { Bubble().ResetBubble(); }

bool Floating3DRewardedKeyBubbleOverlayUI::PopIfNotPopped() {
  if (Bubble().IsInGamePopped()) return false;
  Bubble().Pop(false);
  return true;
}

Floating3DRewardedKeyBubbleUIElement& Floating3DRewardedKeyBubbleOverlayUI::Bubble() const {
  // The cast throws `std::bad_cast` if the scene has given this overlay another kind of element.
  return dynamic_cast<Floating3DRewardedKeyBubbleUIElement&>(*Floating3DItemOverlayUiElement);
}

}  // namespace UI::Overlays
