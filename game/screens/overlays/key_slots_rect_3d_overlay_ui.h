#pragma once

#include <vector>

#include "game/core/utilities/tween_wrapper.h"
#include "game/screens/overlays/rect_3d_overlay_ui.h"

namespace UI::Overlays {
namespace Rect3DOverlayUIElements {

class KeySlotRect3DOverlayUIElement : public Rect3DOverlayUIElement {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _activeKey;
  float _arc = 0;  ///< How far a flight bows out sideways, as a share of its length.

  void ActivateKey();
  void DeActivateKey();
  /// Flies `keyObject` here on unscaled time, runs `onComplete` and lights the slot.
  void PlaceKey(engine::Object& keyObject, engine::Action onComplete);
  /// Ends a flight that is under way as if the key had arrived.
  void FinishFlight();

 private:
  Utilities::TweenWrapper _moveTween;
};

}  // namespace Rect3DOverlayUIElements

/// Three slots in a corner of the view, lit for each key that the player holds.
class KeySlotsRect3DOverlayUI : public Rect3DOverlayUI {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _movingKey;
  std::vector<engine::Ref<Rect3DOverlayUIElements::KeySlotRect3DOverlayUIElement>> _keySlots;

  /// Flies a key from where `keyObject` is. For a slot that does not exist, only `onComplete` runs.
  void PlaceKey(int slotIndex, const engine::Object& keyObject, engine::Action onComplete = {});
  /// The same from a point on the screen, whose z is ignored.
  void PlaceKey(int slotIndex, engine::Vec3 screenPosition, engine::Quat rotation, engine::Action onComplete = {});

 private:
  void OnBeforeOpen(const std::any& parameters) override;
  void FlyKey(int slotIndex, engine::Vec3 position, engine::Quat rotation, engine::Action onComplete);
};

}  // namespace UI::Overlays
