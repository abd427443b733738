#include "game/minigames/shared/suction_collector.h"

#include "engine/core/random.h"
#include "game/core/haptics/vibration_manager.h"

using namespace engine;
using Managers::VibrationManager;

void SuctionCollector::RandomVibrator(int val) {
  constexpr HapticType kImpacts[] = {HapticType::LightImpact, HapticType::MediumImpact, HapticType::HeavyImpact,
                                     HapticType::RigidImpact};
  VibrationManager::Vibrate(HapticType::Failure);
  VibrationManager::Vibrate(val >= 0 && val < std::ssize(kImpacts) ? kImpacts[val] : HapticType::MediumImpact);
}

void SuctionCollector::OnCreate() { Collider = GetObject().Get<engine::Collider>(); }

void SuctionCollector::OnTriggerEnter(engine::Collider& other) {
  if (other.GetObject().Layer() == kLoosePieceLayer) Take(other.GetObject());
}

// A piece whose entry went unseen (it was already inside when the trigger came on, say) is taken on its way out, so
// that every piece can still be collected.
void SuctionCollector::OnTriggerExit(engine::Collider& other) {
  if (other.GetObject().Layer() == kLoosePieceLayer) Take(other.GetObject());
}

void SuctionCollector::Take(Object& piece) {
  piece.SetLayer(kTakenPieceLayer);
  RandomVibrator(Random().Int(0, 4));
  piece.SetParent(MagnetPointStart.Get(), true);
  // The piece now moves in the mouth's space, to where the mouth sits in its own parent's.
  tween::MoveLocal(piece, MagnetPointStart->LocalPosition(), kPullSeconds)
      .OnComplete([this, &piece] {
        ++_collectedItem;
        OnArrived();
        tween::Move(piece, MagnetPointEnd->Position(), kSwallowSeconds);
      })
      .OwnedBy(*this);
  const Vec3 axis = Random().InSphere();
  tween::RotateAround(piece, Normalize(axis) == Vec3(0) ? kUp : Normalize(axis),
                      static_cast<float>(Random().Int(0, 360)), kSpinSeconds);
  tween::Scale(piece, Vec3(0), kShrinkSeconds);
}
