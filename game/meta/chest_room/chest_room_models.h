// The chest room's furniture. The room's floor is y = 0, and its steps rise away from the viewer.
#pragma once

#include "art/sets/stage.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

inline constexpr art::Viewpoint kRoomView{.target = {0, .95f, 1.5f}, .pitch = 24, .range = 15.4f};
inline constexpr int kStepCount = 3;
/// From the middle of a chest's base.
inline constexpr engine::Vec3 kHinge{0, .48f, .34f};

/// The middle of a step's top.
constexpr engine::Vec3 StepTop(int step) { return {0, .42f + .75f * step, 1.5f * step}; }
/// The middle of the cushion on which the keys are shown, on the floor.
engine::Vec3 CushionSpot();

struct ChestModels {
  engine::MeshPtr body;
  engine::MeshPtr lid;    ///< About its hinge.
  engine::MeshPtr coins;  ///< Heaped in the body, seen only once the lid is up.
};

ChestModels MakeChestModels(bool isMega);
/// A green plate with a camera on it, facing the viewer.
art::Model VideoBadge();

struct RoomModels {
  art::Model floor;
  art::Model wall;
  art::Model cloth{};
  art::Model furniture{};
  /// Heaps of coins and trinkets on the floor, whose shade is baked in: a shadow of theirs would hardly show.
  art::Model hoard{};
};

/// With its shade baked in.
RoomModels MakeRoomModels();

}  // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
