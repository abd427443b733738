#pragma once

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "game/core/utilities/tween_wrapper.h"
#include "game/screens/base_ui.h"

namespace UI::Overlays {
namespace Floating3DItemOverlayUIElements {

/// Something that drifts over the level, on unscaled time, until it is stopped.
class Floating3DItemOverlayUIElement : public engine::Component, public engine::PointerHandler {
 public:
  enum class Edges { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

  // Set by the scene.
  float _speed = 1;  ///< World units a second.
  engine::Curve _movementCurve{{0, 0}, {1, 1}};
  engine::Ref<engine::Collider> _collider;  ///< Half its width keeps the element off the sides.
  bool _onlyBounceFromEdges = true;
  /// World units at the top and the bottom of the view that a bouncing element leaves to the HUD and the banner.
  float _topMargin = 0;
  float _bottomMargin = 0;

  void StartFloating();
  /// Hides it too.
  void StopFloating();
  bool IsFloating() const { return _tweenWrapper.HasActiveTween(); }

  void OnPointerDown(const engine::Pointer&) override { OnTappedOnTheItem(); }
  /// Its overlay is opening, and the element is still inactive: what it gave in an earlier showing is forgotten.
  virtual void OnShowing() {}

 protected:
  virtual void OnTappedOnTheItem() = 0;
  virtual void OnHitToBorder() = 0;

  void CancelMove() { _tweenWrapper.Cancel(false); }

 private:
  void MoveToNextTarget();
  engine::Vec3 PickTargetInside() const;
  engine::Vec3 PickTargetOnEdge();
  /// The lowest and highest heights of its centre on the sides, `inset` inside the margins and above the tool's rest.
  std::pair<float, float> BottomAndTop(float inset) const;

  Utilities::TweenWrapper _tweenWrapper;
  Edges _lastContactEdge = Edges::None;
};

}  // namespace Floating3DItemOverlayUIElements

/// An overlay of one floating element, which starts from the middle of the view at each opening.
class Floating3DItemOverlayUI : public OverlayUI {
 public:
  // Set by the scene.
  engine::Ref<Floating3DItemOverlayUIElements::Floating3DItemOverlayUIElement> Floating3DItemOverlayUiElement;

  /// Gives a moving element a new target, inside the borders as they are now.
  virtual void OnUpdated();

 private:
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnAfterClose() override;
};

}  // namespace UI::Overlays
