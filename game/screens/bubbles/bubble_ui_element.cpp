/*
 * Bursting blocks the bubble, stops its move and disables its colliders before it triggers the
 * animation; `MakeTappable` lifts the block and enables the colliders, but starts no move.
 */
#include "game/screens/bubbles/bubble_ui_element.h"

namespace UI::Overlays::Floating3DItemOverlayUIElements {

void BubbleUIElement::MakeTappable() {
  _blocked = false;
  for (const auto& collider : _colliders) collider->SetEnabled(true);
}

void BubbleUIElement::Burst() {
  _blocked = true;
  CancelMove();
  for (const auto& collider : _colliders) collider->SetEnabled(false);
  _animator->SetTrigger("Pop");
}

void BubbleUIElement::OnHitToBorder() {
  if (_animator->IsRunning()) _animator->SetTrigger("Hit");
}

}  // namespace UI::Overlays::Floating3DItemOverlayUIElements
