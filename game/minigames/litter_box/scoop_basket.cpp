/*
 * Each frame while the tool is enabled, picks up loose clumps inside the blade's rectangle and,
 * once the scoop reaches the front line, throws the whole load at the bin. A clump stays in
 * _clumps while carried, leaves it when thrown, and returns some time after landing only if it is
 * still on the loose layer. Its body is kinematic from pickup to landing, so that physics does not
 * pull against the tweens.
 */
#include "game/minigames/litter_box/scoop_basket.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/tween.h"
#include "game/minigames/litter_box/litter_box_game.h"

namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts {

using namespace engine;

namespace {

bool IsLoose(const Object& clump) { return clump.Layer() == LitterSandBox::kLooseClumpLayer; }

void Hold(Object& clump, bool isHeld) {
  if (auto* body = clump.Get<Rigidbody>()) {
    body->_isKinematic = isHeld;
    if (!isHeld) body->SetVelocity(Vec3(0, -1, 0));
  }
}

}  // namespace

void ScoopBasket::OnFrame() {
  if (!_tool->IsEnabled()) return;
  const Vec3 at = GetObject().Position();
  for (const Ref<Object>& clump : _clumps) {
    // Carried clumps are still listed in _clumps, so without the search they could be taken again
    // on the next frame.
    if (!clump || !IsLoose(*clump) || std::ranges::find(_carried, clump) != _carried.end()) continue;
    const Vec3 offset = clump->Position() - at;
    if (std::abs(offset.x) < _reach.x && std::abs(offset.z) < _reach.y) Take(*clump);
  }
  if (at.z > _frontZ || _carried.empty()) return;
  int order = 0;
  for (const Ref<Object>& clump : std::exchange(_carried, {})) {
    if (clump) ThrowIntoBin(*clump, order++);
  }
}

void ScoopBasket::Take(Object& clump) {
  Hold(clump, true);
  clump.SetParent(_blade.Get());
  tween::MoveLocal(clump, SeatFor(CarriedCount()), kTakeSeconds).Ease(Ease::OutQuad);
  _carried.push_back(clump);
}

Vec3 ScoopBasket::SeatFor(int index) const {
  // Three abreast, rows stacked a little higher toward the handle.
  const int row = index / 3, column = index % 3;
  // Index 4 is row 1, column 1: centred in x and .13 up. Depth repeats after three rows while
  // height keeps growing.
  return {(static_cast<float>(column) - 1) * _reach.x * .6f, .06f + .07f * static_cast<float>(row),
          _reach.y * (.35f - .3f * static_cast<float>(row % 3))};
}

void ScoopBasket::ThrowIntoBin(Object& clump, int order) {
  std::erase(_clumps, Ref<Object>(clump));  // not to be taken up again on its way
  clump.SetParent(GetObject().Parent());
  // The pickup tween may still be running; it has to stop before the throw sets positions of its
  // own.
  tween::CancelAll(clump);
  // The remainder, 0 to 6, is spread over -1 to 1, so a remainder of 1 gives about -.67.
  const float across = static_cast<float>((_thrown * 5 + order * 3) % 7) / 3 - 1;
  const float along = static_cast<float>((_thrown + order) % 3) - 1;
  ++_thrown;
  const Vec3 from = clump.Position();
  const Vec3 to = _binAt + Vec3(across * _binSpread.x, 0, along * _binSpread.y);
  Ref<Object> flier = clump;
  tween::Value(clump, 0.f, 1.f, kThrowSeconds,
               [flier, from, to](float t) {
                 // 4t(1 - t) is 0 at both ends and 1 halfway, so the arc peaks kThrowHeight above
                 // the straight line.
                 if (flier) flier->SetPosition(Lerp(from, to, t) + kUp * (4 * kThrowHeight * t * (1 - t)));
               })
      .Delay(.06f * static_cast<float>(order))
      .OnComplete([this, flier] {
        if (!flier) return;
        Hold(*flier, false);
        // One that bounced out is the scoop's again.
        After(kSettleSeconds, [this, flier] {
          if (flier && IsLoose(*flier)) _clumps.push_back(flier);
        });
      });
}

}  // namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts
