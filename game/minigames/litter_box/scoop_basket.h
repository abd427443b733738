// The scoop's blade as a basket: clumps it passes over go into it, and it tips them into the bin at the front.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts {

/// Takes up every loose clump under the blade, carries it, and throws what it carries into the bin whenever the scoop
/// comes to the front of the box; the bin's trigger counts them as they land. Nothing is shoved, so nothing is pushed
/// into a corner.
class ScoopBasket : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Component> _tool;  ///< Nothing is taken up while it is disabled, as in the intro.
  std::vector<engine::Ref<engine::Object>> _clumps;
  engine::Ref<engine::Object> _blade;  ///< Where the carried clumps ride: it tilts with the scoop.
  engine::Vec2 _reach{.34f, .26f};     ///< The blade's half size in x and z, world units.
  float _frontZ = 0;                   ///< Over this line, nearer the bin, the scoop tips out.
  engine::Vec3 _binAt{0};              ///< Where the clumps land, in world space.
  engine::Vec2 _binSpread{.5f, .2f};   ///< How far apart they land, in x and z.

  int CarriedCount() const { return static_cast<int>(_carried.size()); }

 private:
  static constexpr float kTakeSeconds = .12f;
  static constexpr float kThrowSeconds = .45f;
  static constexpr float kThrowHeight = .7f;
  static constexpr float kSettleSeconds = 1;

  void OnFrame() override;
  void Take(engine::Object& clump);
  void ThrowIntoBin(engine::Object& clump, int order);
  engine::Vec3 SeatFor(int index) const;

  std::vector<engine::Ref<engine::Object>> _carried;
  int _thrown = 0;
};

}  // namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts
