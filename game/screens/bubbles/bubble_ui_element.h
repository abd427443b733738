#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "game/screens/bubbles/floating_3d_item_overlay_ui.h"

namespace UI::Overlays::Floating3DItemOverlayUIElements {

/// What the key bubble and the money bubbles share: they wobble when they hit a side, and pop.
class BubbleUIElement : public Floating3DItemOverlayUIElement {
 public:
  // Set by the scene.
  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Ref<engine::Collider>> _colliders;  ///< They take the tap.

 protected:
  void MakeTappable();
  void Burst();

  bool _blocked = false;

 private:
  void OnHitToBorder() override;
};

}  // namespace UI::Overlays::Floating3DItemOverlayUIElements
