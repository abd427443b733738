/*
 * Settles whether a slice pays money or a tool, and plays and books the win. SetSlice fixes
 * `isItem`, which later picks both the face that OnSelected flies out and the reward that
 * GiveReward books.
 */
#include "game/meta/wheel/slice.h"

#include "game/core/haptics/vibration_manager.h"
#include "game/meta/wheel/wheel_of_fortune_manager.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Managers::ItemStatus;
using Managers::RewardedObjectManager;

namespace {

void Show(const Ref<Object>& face, bool isShown) {
  if (face) face->SetActive(isShown);
}

}  // namespace

void Slice::SetSlice(MiniGameTypes type) {
  if (isItem && type == GameOf<WheelOfFortuneManager>(*this)->_upcomingMiniGame) {
    // Only a tool still at Lock can be won; one already unlocked or selected turns the slice to
    // money.
    _currentStatus = RewardedObjectManager::GetItemData(type, _toolID);
    isItem = _currentStatus == ItemStatus::Lock;
  } else {
    isItem = false;
  }
  Show(_itemSlice, isItem);
  Show(_moneySlice, !isItem);
}

void Slice::OnSelected(Action action) {
  const Ref<Object>& face = isItem ? _itemSlice : _moneySlice;
  // Without a face, the slice's own object makes the flight.
  _currentObject = face ? face : Ref(&GetObject());
  Object& object = *_currentObject;
  // Recorded before the tweens move anything, since MyReset returns the object to these values.
  _beforePos = object.Position();
  _beforeRot = object.EulerAngles();
  tween::Rotate(object, _targetTransform->Rotation(), kFlightSeconds).Ease(Ease::OutQuad);
  tween::Scale(object, Vec3(kRevealedScale), kFlightSeconds).Ease(Ease::OutBack);
  tween::Move(object, _targetTransform->Position(), kFlightSeconds).Ease(Ease::OutQuad);

  Managers::VibrationManager::StopAllHaptics();
  GiveReward();
  // Half a second of flight and half a second on show, then the way back: `action` runs about 1.5
  // seconds after the selection.
  After(kFlightSeconds * 2, [this, action = std::move(action)] {
    MyReset();
    After(kFlightSeconds, action);
  });
}

void Slice::GiveReward() {
  WheelOfFortuneManager& manager = *GameOf<WheelOfFortuneManager>(*this);
  if (!isItem) {
    manager.GainScore(_moneyReward, UI::Panels::FeedbackType::SmallFeedback);
    return;
  }
  const MiniGameTypes game = manager._upcomingMiniGame;
  // The tool selected so far steps down to Unlock first, so that the new one is the only one
  // selected.
  for (int tool = 0; tool < GameMechBehaviours::RewardedObject::kToolCount; ++tool) {
    if (RewardedObjectManager::GetItemData(game, tool) == ItemStatus::Selected) {
      RewardedObjectManager::SetItemData(game, tool, ItemStatus::Unlock);
    }
  }
  RewardedObjectManager::SetItemData(game, _toolID, ItemStatus::Selected);
}

void Slice::MyReset() {
  Object& object = *_currentObject;
  // The scale returns to 1 and not to a recorded value, so a face has to rest at scale 1.
  tween::Scale(object, Vec3(1), kFlightSeconds).Ease(Ease::InOutQuad);
  tween::Rotate(object, Euler(_beforeRot), kFlightSeconds).Ease(Ease::InOutQuad);
  tween::Move(object, _beforePos, kFlightSeconds).Ease(Ease::InOutQuad);
}

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
