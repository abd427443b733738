/*
 * Catches floating litter in the net and ends the game after a fixed number of pieces. Each catch
 * by `CollectorMagnet` raises an event that the manager counts; the last one starts two timers,
 * for the closing pose and for the end.
 */
#include "game/minigames/pool/pool_game.h"

#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/core/utilities/extensions.h"

namespace MiniGame::PoolCleaning::PoolCleaning_Scripts {

using namespace engine;
using Managers::VibrationManager;

Ref<Object> GarbageCollectionBehaviour::GetRandomPoint() {
  return Utilities::Extensions::PickRandomNoRepeat(NetPointPositions, _outList);
}

void CollectorMagnet::OnTriggerEnter(Collider& other) {
  Object& piece = other.GetObject();
  CollectableGarbage* garbage = piece.Get<CollectableGarbage>();
  // `Interactable` is cleared below, so a piece that touches the trigger again is not counted
  // twice.
  if (!garbage || !garbage->Interactable || !_garbageCollection) return;
  const Ref<Object> point = _garbageCollection->GetRandomPoint();
  // Stops the endless bobbing, which would fight the flight over the piece's height. It has to
  // come before the new tween, or it would cancel that too.
  tween::CancelAll(piece);
  piece.SetParent(&_garbageCollection->GetObject(), true);
  if (point) tween::MoveLocal(piece, point->LocalPosition(), kFlySeconds);
  garbage->Interactable = false;
  VibrationManager::TransientVibration(.91f, .08f);
  GarbageCollected();
}

void PoolGarbageManager::OnStart() {
  for (const Ref<Object>& item : _garbageItems) {
    const float offset = Random().Range(-.15f, .15f);
    const float seconds = Random().Range(1.5f, 3.f);
    // An offset of -.1 bobs the piece between its starting height and .1 below it.
    tween::MoveAxis(*item, 1, item->Position().y + offset, seconds).PingPong();
  }
}

void PoolCleaningMinigameManager::OnGarbageCollected() {
  // Tests for equality, so catches beyond the last needed one do not start the ending again.
  if (++GarbageCollected == kGarbageToFinish) FinishGame();
}

void PoolCleaningMinigameManager::FinishGame() {
  After(kPoseDelay, [this] { TakeFinishingPose(); });
  After(kFinishDelay, [this] { FinishMiniGame(true); });
}

void PoolCleaningMinigameManager::TakeFinishingPose() {
  _collector->Dispose();
  _collector->SetEnabled(false);
  _collector->_rigidbody->SetVelocity(Vec3(0));  // else it drifts off its rest once the pose is reached
  Object& net = _collector->GetObject();
  tween::Move(net, _finishTransform->Position(), kPoseSeconds);
  tween::Rotate(net, _finishTransform->Rotation(), kPoseSeconds);
  _cleanParticle->SetActive(true);
  Score();
}

void PoolCleaningMinigameManager::Score() { GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback); }

void PoolCleaningMinigameManager::OnJustBeforeMiniGameActivated(int /*levelIndex*/) {
  // Removing first keeps a repeated activation from subscribing twice and counting each piece
  // double.
  _collectorMagnet->GarbageCollected.RemoveAll(this);
  _collectorMagnet->GarbageCollected.Add(this, &PoolCleaningMinigameManager::OnGarbageCollected);
}

void PoolCleaningMinigameManager::OnJustAfterMiniGameActivated() { VibrationManager::StopAllHaptics(); }

}  // namespace MiniGame::PoolCleaning::PoolCleaning_Scripts
