#pragma once

#include <optional>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_text.h"
#include "game/core/input/player_input_base.h"
#include "game/meta/wheel/slice.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

/// A six-slice wheel under a pointer at the top. A touch on it asks for a spin; the manager decides whether one
/// happens. Slice k lies under the pointer when the wheel stands at -30 - 60 s degrees with k = (6 - s) mod 6.
class Wheel : public PlayerInputBase {
 public:
  static constexpr int kSliceCount = 6;
  static constexpr float kGrowSeconds = .5f;
  static constexpr float kSpinSeconds = 3;

  /// A touch asked for a spin: once for each press, however it drags on.
  engine::Event<> OnTurnClicked;
  /// A spin and its reveal have ended.
  engine::Event<> OnTurnComplete;

  // Set by the scene.
  engine::Ref<engine::Object> WheelObject;  ///< What turns, about its z axis.
  std::vector<engine::Ref<Slice>> Slices;   ///< Six, in wheel order.
  engine::Ref<engine::Object> Particles;    ///< Optional; shown when a spin ends.
  bool isDefaultWheel = false;              ///< A mega wheel that stands in for a game without its own.
  MiniGameTypes _miniGameType{};            ///< The game whose tools this wheel can give.

  bool IsSpinning() const { return rotateStarted; }
  /// The slice of the running or last spin; null before the first.
  Slice* SelectedSlice() const { return _selectedSlice.Get(); }

  /// Sets the slices up, shows the wheel and grows it to full size, then runs `action`.
  void Activate(engine::Action action);
  /// Shrinks the wheel away and hides it, then runs `action`.
  void Deactivate(engine::Action action);
  void InitializeSlices();
  virtual void RotateWheel();

 protected:
  void OnObjectSelected(const engine::Pointer&) override { OnTurnClicked(); }
  // A drag belongs to the touch whose press has already asked.

  /// Spins so that step `step` (0 to 5) ends under the pointer.
  void Spin(int step);
  /// After `OnTurnComplete` has been raised.
  virtual void OnSpinEnded() {}

  bool rotateStarted = false;
  engine::Ref<Slice> _selectedSlice;
};

/// The free wheel. Its hub tells how many free spins are left, green while any are.
class SoftWheel : public Wheel {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::WorldText> _remainingText;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Material _greenMat;
  engine::Material _whiteMat;

  void SetRemainingText(int left, int total);
};

/// The mega wheel, spun for a rewarded video. Its first three spins ever are steered onto a tool, the biggest money and
/// the other tool, unless it stands in for a game without tools.
class RewardedWheel : public Wheel {
 public:
  static constexpr std::string_view kShineState = "Mega_Wheel_Gold_Shine";

  // Set by the scene.
  engine::Ref<engine::Animator> _animator;

  void RotateWheel() override;
  /// What a spin is steered onto at that saved count of mega spins; none for a free spin.
  static std::optional<TargetSlice> SteeredTarget(int rewardedSpinCount);
  /// The step that brings the first slice of that type under the pointer; none when the wheel has no such slice.
  std::optional<int> StepTo(TargetSlice target) const;

 private:
  void OnSpinEnded() override;

  int _targetSlice = -1;
  int _currentRewardedSpin = 0;
};

/// A wheel's sparkles, which put themselves away a while after they are shown.
class Particles : public engine::Component {
 public:
  float secs = 3.5f;

 private:
  void OnEnable() override;

  engine::Tween _hiding;
};

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
