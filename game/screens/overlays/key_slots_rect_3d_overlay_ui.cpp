/*
 * Lights the slots for the keys held and flies new keys into them. One moving key serves all
 * slots, so any flight under way is finished before the next begins. On arrival the moving key is
 * hidden, the caller's callback runs, and then the slot lights up.
 */
#include "game/screens/overlays/key_slots_rect_3d_overlay_ui.h"

#include "game/core/progress/game_data_manager.h"
#include "game/screens/bubbles/floating_3d_item_overlay_uis_handler.h"

namespace UI::Overlays {

using namespace engine;
using Rect3DOverlayUIElements::KeySlotRect3DOverlayUIElement;

void KeySlotRect3DOverlayUIElement::ActivateKey() { _activeKey->SetActive(true); }
void KeySlotRect3DOverlayUIElement::DeActivateKey() { _activeKey->SetActive(false); }
void KeySlotRect3DOverlayUIElement::FinishFlight() { _moveTween.Cancel(true); }

void KeySlotRect3DOverlayUIElement::PlaceKey(Object& keyObject, Action onComplete) {
  FinishFlight();
  const auto arrive = [this, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    ActivateKey();
  };
  const Vec3 from = keyObject.Position();
  const Vec3 way = GetObject().Position() - from;
  // The flight's duration comes from its length, so a key that is already there arrives at once
  // without a tween.
  if (way == Vec3(0)) return arrive();

  // The way turned by 90 degrees and scaled. For a way of (4, 0) and an arc of .16 it is (0, .64).
  // The factor 4p(1 - p) is 0 at both ends and 1 halfway, so the path bows out but still ends on
  // the slot.
  const Vec3 bow = Vec3(-way.y, way.x, 0) * _arc;
  const auto fly = [=, &keyObject](float progress) {
    keyObject.SetPosition(from + way * progress + bow * (4 * progress * (1 - progress)));
  };
  // Time grows with the square root of the distance: 1 unit takes 1 s, 4 units take 2 s.
  _moveTween = tween::Value(keyObject, 0.f, 1.f, std::sqrt(glm::length(way)), fly)
                   .Ease(Ease::InBack)
                   .Unscaled()
                   .OwnedBy(*this)
                   .OnComplete(arrive);
}

void KeySlotsRect3DOverlayUI::OnBeforeOpen(const std::any& parameters) {
  Rect3DOverlayUI::OnBeforeOpen(parameters);
  int keysLeft = Managers::GameDataManager::KeyCount();
  for (const auto& slot : _keySlots) {
    slot->FinishFlight();  // or it would light a slot whose key has been spent since
    // Slots fill from the front: with two keys the counter reads 2, 1, 0, so the third slot stays
    // dark.
    keysLeft-- > 0 ? slot->ActivateKey() : slot->DeActivateKey();
  }
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, const Object& keyObject, Action onComplete) {
  FlyKey(slotIndex, keyObject.Position(), keyObject.Rotation(), std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, Vec3 screenPosition, Quat rotation, Action onComplete) {
  screenPosition.z = GetObject().Position().z;  // the camera stands at z = 0
  FlyKey(slotIndex, Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(screenPosition), rotation,
         std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::FlyKey(int slotIndex, Vec3 position, Quat rotation, Action onComplete) {
  const auto land = [this, onComplete = std::move(onComplete)] {
    _movingKey->SetActive(false);
    if (onComplete) onComplete();
  };
  // Has to come before the moving key is placed: finishing an old flight runs its landing, which
  // would hide the key again.
  for (const auto& slot : _keySlots) slot->FinishFlight();  // there is only one key to fly
  // The callback still runs for an index out of range, so a caller waiting for it is not left
  // hanging.
  if (slotIndex < 0 || slotIndex >= std::ssize(_keySlots)) return land();
  _movingKey->SetPosition(position).SetRotation(rotation).SetActive(true);
  _keySlots[slotIndex]->PlaceKey(*_movingKey, land);
}

}  // namespace UI::Overlays
