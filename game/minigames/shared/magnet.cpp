/*
 * Pushes or pulls listed loose bodies and decides when each joins and leaves its list. Trigger and
 * collision callbacks fill the list; the physics step walks it, lets `Visit` push, keep or drop
 * each entry, and closes with `AfterPass`. The bin marks a leaf by its layer on entry, and the
 * broom reads that layer to leave the leaf alone.
 */
#include "game/minigames/shared/magnet.h"

#include "engine/core/time.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/minigames/shared/drag_step_mover.h"
#include "game/minigames/shared/finger_follow_mover.h"

using namespace engine;
using Managers::VibrationManager;

Vec3 Magnet::ForceAt(Vec3 centre, Vec3 position) const {
  const float distance = glm::distance(centre, position);
  // Written as a negation so that a NaN distance also gives no force. It must precede the
  // division, which a body exactly at the centre would turn into 0 / 0.
  if (!(distance > _innerRadius)) return Vec3(0);
  const Vec3 toCentre = (centre - position) / distance;
  // With radii .75 and 1.9 the sum is 3.4: the factor is 2.4 / 1.9, about 1.26, at distance 1,
  // about .79 at 1.9, and 0 at 3.4.
  const float k = _realismMode ? std::abs(distance - (2 * _innerRadius + _outerRadius)) / _outerRadius : 1;
  const Vec3 lift = .5f * _magnetForce * kUp;
  if (_attract) return _magnetForce * k * toCentre + lift;
  if (_realismMode) return -(lift + _magnetForce * k * toCentre);
  // A force of 1500 gives 1500 away from the centre and 750 up.
  return lift - _magnetForce * toCentre;
}

void Magnet::AttractOrRepel(MagnetEntry& entry, Vec3 centre) const {
  const Vec3 force = ForceAt(centre, entry.Rigidbody().GetObject().Position());
  if (force != Vec3(0)) entry.Rigidbody().AddForce(force);
}

// `Add` does not look for duplicates, so a piece that both triggers and collides is listed twice;
// dropping one occurrence pairs each exit with one entry. An entry that is not listed changes
// nothing.
void Magnet::RemoveFirst(const MagnetEntry& entry) {
  const auto found = std::ranges::find_if(_currentCollectibles, [&](const auto& held) { return held.Get() == &entry; });
  if (found != _currentCollectibles.end()) _currentCollectibles.erase(found);
}

void Magnet::OnPhysicsStep() {
  // The test is on the frame number, so if one frame runs two physics steps, both make a pass or
  // neither does.
  if (!_enable || Time::FrameCount() % kFramesPerPass != 0) return;
  // A visit may raise events whose handlers change the list: walk a copy.
  const std::vector<Ref<MagnetEntry>> entries = _currentCollectibles;
  for (const Ref<MagnetEntry>& entry : entries) {
    if (!entry) {
      // Clears every dead reference at once; further dead ones in the copy then find nothing to
      // erase.
      std::erase_if(_currentCollectibles, [](const auto& held) { return !held; });
    } else if (!Visit(*entry)) {
      RemoveFirst(*entry);
    }
  }
  AfterPass();
}

namespace {

// Null when the touched object has no such component, hence the test in each caller.
template <class Entry>
Entry* EntryOf(const Collider& collider) {
  return collider.GetObject().Get<Entry>();
}

}  // namespace

namespace BlowClean {

void DustBlowerMagnet::Initialize(DustBlowerMover& mover) {
  _mover = mover;
  _currentCollectibles.clear();
}

bool DustBlowerMagnet::Visit(MagnetEntry& entry) {
  // The cast holds because this magnet's callbacks add only `FadingEntry` objects; anything else
  // added to the list would break it.
  auto& dust = static_cast<FadingEntry&>(entry);
  // A kinematic piece stays listed, so it is pushed once it is released.
  if (dust.Rigidbody()._isKinematic) return true;
  // Tested before the push, so a piece that one pass brings to .3 or more leaves the list at the
  // next.
  if (glm::length(dust.Rigidbody().Velocity()) >= kFastSpeed) {
    dust.Disappear();
    return false;
  }
  AttractOrRepel(dust, Centre());
  if (!dust.IsDisappearing()) dust.Disappear();
  return true;
}

void DustBlowerMagnet::OnTriggerEnter(Collider& other) {
  if (auto* dust = EntryOf<FadingEntry>(other)) Add(*dust);
}
void DustBlowerMagnet::OnTriggerExit(Collider& other) {
  if (auto* dust = EntryOf<FadingEntry>(other)) RemoveFirst(*dust);
}
void DustBlowerMagnet::OnCollisionEnter(const Collision& collision) {
  if (auto* dust = EntryOf<FadingEntry>(collision.other)) Add(*dust);
}
void DustBlowerMagnet::OnCollisionExit(const Collision& collision) {
  if (auto* dust = EntryOf<FadingEntry>(collision.other)) RemoveFirst(*dust);
}

}  // namespace BlowClean

namespace CollectGarbage {

void CollectLeavesBaseMagnet::Initialize(int count) {
  _allCount = count;
  // `Centre` dereferences this without a test, so `Initialize` must run before the first pass.
  if (!_startPosition) _startPosition = GetObject();
}

bool CollectLeavesBaseMagnet::Visit(MagnetEntry& entry) {
  Rigidbody& body = entry.Rigidbody();
  if (body._isKinematic) return false;
  if (glm::distance(Centre(), body.GetObject().Position()) > _innerRadius) {
    AttractOrRepel(entry, Centre());
    return true;
  }
  // At rest where it stopped; the next pass lets it go.
  body._isKinematic = true;
  CheckCounters(static_cast<Collectibles&>(entry));
  return true;
}

// Staying in the trigger repeats this call; the layer set below is what makes each leaf count
// once. `_enable` is not consulted, so leaves are listed and counted even while the pull is off.
void CollectLeavesBaseMagnet::OnTriggerStay(Collider& other) {
  auto* leaf = EntryOf<Collectibles>(other);
  if (!leaf || other.GetObject().Layer() == kTakenLayer) return;
  Add(*leaf);
  ++_collectibleCounter;
  other.GetObject().SetLayer(kTakenLayer);
  VibrationManager::Vibrate(HapticType::HeavyImpact);
}

void CollectLeavesBaseMagnet::CheckCounters(Collectibles& leaf) {
  LeafCollected();
  DeleteLeafFromBroom(leaf);
  // The counter rises when leaves enter, but this runs when one stops. With 20 leaves, each stop
  // while it reads 15 to 19 raises `LastFiveCollected`, and each stop at 20 raises `AllCollected`,
  // so handlers can be called repeatedly.
  if (_collectibleCounter >= _allCount) {
    AllCollected();
  } else if (_collectibleCounter >= _allCount - kLastFew) {
    LastFiveCollected();
  }
}

void BroomCarriedMagnet::Initialize() {
  _collectHairsBroomMover = GetObject().Get<CollectLeavesBroomMover>();
  _enable = true;
}

void BroomCarriedMagnet::OnTriggerEnter(Collider& other) {
  auto* leaf = EntryOf<Collectibles>(other);
  if (leaf && Takes(other.GetObject())) Add(*leaf);
}
void BroomCarriedMagnet::OnTriggerExit(Collider& other) {
  if (auto* leaf = EntryOf<Collectibles>(other)) RemoveFirst(*leaf);
}

bool CollectLeavesBroomMagnet::Takes(const Object& leaf) const {
  return glm::distance(Centre(), leaf.Position()) > kNearest;
}

bool CollectLeavesBroomMagnet::Visit(MagnetEntry& entry) {
  if (entry.Rigidbody()._isKinematic) return false;
  if (glm::distance(Centre(), entry.Rigidbody().GetObject().Position()) <= kNearest) return false;
  AttractOrRepel(entry, Centre());
  return true;
}

void CollectLeavesBroomMagnet::OnTriggerStay(Collider& other) {
  auto* leaf = EntryOf<Collectibles>(other);
  if (!leaf || other.GetObject().Layer() == CollectLeavesBaseMagnet::kTakenLayer || leaf->Rigidbody()._isKinematic)
    return;
  // This call repeats while the leaf stays inside; without the search it would be listed, and
  // pulled, once more each time.
  const bool isHeld =
      std::ranges::any_of(_currentCollectibles, [leaf](const auto& held) { return held.Get() == leaf; });
  if (!isHeld && Takes(other.GetObject())) Add(*leaf);
}

void CollectLeavesBroomMagnet::AfterPass() {
  // An empty list leaves the flag as it is, whereas the blower's pass clears it.
  if (!_currentCollectibles.empty() && _collectHairsBroomMover) _collectHairsBroomMover->_playHairParticle = true;
}

bool LeafBlowerMagnet::Visit(MagnetEntry& entry) {
  if (!entry.Rigidbody()._isKinematic) AttractOrRepel(entry, Centre());
  return true;
}

void LeafBlowerMagnet::AfterPass() {
  if (_collectHairsBroomMover) _collectHairsBroomMover->_playHairParticle = !_currentCollectibles.empty();
}

}  // namespace CollectGarbage
