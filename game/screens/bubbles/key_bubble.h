#pragma once

#include "game/screens/bubbles/bubble_ui_element.h"

namespace UI::Overlays {
namespace Floating3DItemOverlayUIElements {

/// Holds a key, and lets go of it at a tap.
class Floating3DRewardedKeyBubbleUIElement : public BubbleUIElement {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _keyObject;

  static inline engine::Event<Floating3DRewardedKeyBubbleUIElement&> Popped;

  /// Whether its last pop came from a tap.
  bool IsInGamePopped() const { return _isInGamePopped; }
  engine::Object& KeyObject() const { return *_keyObject; }

  void ResetBubble();
  void Pop(bool isInGamePop);

 private:
  void OnEnable() override;
  void OnTappedOnTheItem() override;

  bool _isInGamePopped = false;
};

}  // namespace Floating3DItemOverlayUIElements

class Floating3DRewardedKeyBubbleOverlayUI : public Floating3DItemOverlayUI {
 public:
  void ResetBubble();
  /// Pops it for the player. False when they have tapped it already.
  bool PopIfNotPopped();

 private:
  Floating3DItemOverlayUIElements::Floating3DRewardedKeyBubbleUIElement& Bubble() const;
};

}  // namespace UI::Overlays
