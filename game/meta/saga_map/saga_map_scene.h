#pragma once

#include "game/meta/saga_map/saga_map_manager.h"

namespace SagaMap {

/// The map, hidden, with a driver placed at the start of every level's play.
SagaMapManager& BuildSagaMap(engine::Object& sceneRoot);

}  // namespace SagaMap
