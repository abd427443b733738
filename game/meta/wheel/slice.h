#pragma once

#include "engine/scene/component.h"
#include "game/core/mini_game_types.h"
#include "game/core/toolbox/rewarded_object_manager.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

/// What a slice is, for steering a spin onto it and for the analytics, whatever it pays in the end.
enum class TargetSlice { BiggestMoney, Item1, Item2, NormalMoney };

/// One of a wheel's six segments. It pays money, or a tool of the coming game when it has one still locked; its face
/// flies to the player when it wins.
class Slice : public engine::Component {
 public:
  static constexpr float kFlightSeconds = .5f;
  static constexpr float kRevealedScale = 1.3f;

  // Set by the scene.
  bool isItem = false;  ///< Can give a tool; turns false for good when it cannot.
  int _toolID = 0;
  engine::Ref<engine::Object> _itemSlice;   ///< The tool's face; optional.
  engine::Ref<engine::Object> _moneySlice;  ///< The money's face; optional.
  int _moneyReward = 0;
  engine::Ref<engine::Object> _targetTransform;  ///< Where a won face is shown.
  TargetSlice sliceType = TargetSlice::NormalMoney;

  /// Shows the face that this slice pays for `type`, its wheel's game.
  void SetSlice(MiniGameTypes type);
  /// Flies the face out, pays, brings it back, and then runs `action`.
  void OnSelected(engine::Action action);
  void GiveReward();
  /// Sends the face back to where it was.
  void MyReset();

 private:
  engine::Vec3 _beforePos{0};
  engine::Vec3 _beforeRot{0};
  Managers::ItemStatus _currentStatus = Managers::ItemStatus::Lock;
  engine::Ref<engine::Object> _currentObject;
};

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
