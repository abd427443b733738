// The little world that the saga map's road winds through. Its ground is y = 0, and the road climbs away from the
// viewer, stage after stage.
#pragma once

#include <functional>
#include <vector>

#include "art/shapes/model.h"
#include "engine/render/mesh_renderer.h"

namespace SagaMap {

inline constexpr int kStageCount = 12;

/// The road, as a dense line over the ground from the start at the cottage to beyond the last stage. It only climbs
/// away from the viewer: z grows along it.
class Road {
 public:
  Road();

  /// The middle of stage `stage`'s pad; -1 is the cottage's door.
  engine::Vec3 Stage(int stage) const;
  /// Along the road from stage `from` to the next, at `share` of the way.
  engine::Vec3 Between(int from, float share) const;
  /// How far the point lies from the road, over the ground; `beyond` where it lies further than that.
  float DistanceTo(engine::Vec3 point, float beyond = engine::kInfinity) const;
  const std::vector<engine::Vec3>& Points() const { return _points; }

 private:
  std::vector<engine::Vec3> _points;
  std::vector<int> _stagePoints;  // where each stage lies among the points, the cottage first
};

/// Many copies of one small model.
struct Props {
  art::Model model;
  std::vector<engine::MeshInstance> copies;
  bool castsShadow = true;  ///< Not what is too small for its shadow to show.
};

struct WorldModels {
  /// With the road on it, in bands from near to far, so that those out of sight are not drawn.
  std::vector<art::Model> ground;
  art::Model water;
  std::vector<Props> greenery;  ///< Trees, bushes, flowers and rocks: one model of each kind, copied about.
  art::Model buildings;
  art::Model clouds;
};

/// Whether a camera ever shows something at that point, as large as that.
using Sight = std::function<bool(engine::Vec3 at, float radius)>;

WorldModels MakeWorldModels(const Road& road, const Sight& isSeen);

/// A stage not yet reached: a stone disc.
art::Model StagePad();
/// A gold crown over a reached pad, with a star on it.
art::Model ReachedCap();
/// The player's piece: a pink pawn with a happy face, standing on y = 0.
art::Model Pawn();
/// A pennant on a pole, standing on y = 0.
art::Model Flag();

}  // namespace SagaMap
