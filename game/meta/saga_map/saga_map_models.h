// The little world that the saga map's road winds through. Its ground is y = 0, and the road climbs away from the
// viewer, stage after stage.
#pragma once

#include <vector>

#include "art/shapes/model.h"

namespace SagaMap {

inline constexpr int kStageCount = 12;

/// The road, as a dense line over the ground from the start at the cottage to beyond the last stage.
class Road {
 public:
  Road();

  /// The middle of stage `stage`'s pad; -1 is the cottage's door.
  engine::Vec3 Stage(int stage) const;
  /// Along the road from stage `from` to the next, at `share` of the way.
  engine::Vec3 Between(int from, float share) const;
  /// How far the point lies from the road, over the ground.
  float DistanceTo(engine::Vec3 point) const;
  const std::vector<engine::Vec3>& Points() const { return _points; }

 private:
  std::vector<engine::Vec3> _points;
  std::vector<int> _stagePoints;  // where each stage lies among the points, the cottage first
};

struct WorldModels {
  art::Model ground;
  art::Model water;
  art::Model road;
  std::vector<art::Model> greenery;  ///< Trees, bushes, flowers and rocks, in bands from near to far.
  art::Model buildings;
  art::Model clouds;
};

WorldModels MakeWorldModels(const Road& road);

/// A stage not yet reached: a stone disc.
art::Model StagePad();
/// A gold crown over a reached pad, with a star on it.
art::Model ReachedCap();
/// The player's piece: a pink pawn with a happy face, standing on y = 0.
art::Model Pawn();
/// A pennant on a pole, standing on y = 0.
art::Model Flag();

}  // namespace SagaMap
