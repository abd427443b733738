#pragma once

#include "game/minigames/cotton_candy/cotton_candy.h"

namespace CottonCandyScene {

/// A cone in a stand at the fair, whose cloud grows by itself once `Processing` is set.
CottonCandy& BuildCottonCandyCloud(engine::Object& sceneRoot);
/// The machine with two cones, and the slider that grows their clouds.
CottonCandyMachine& BuildCottonCandyMachine(engine::Object& sceneRoot);

}  // namespace CottonCandyScene
