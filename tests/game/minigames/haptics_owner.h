#pragma once

#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/progress/game_data_manager.h"

namespace testing_support {

/// The game's haptics keep their gate's tweens on the game's managers, which a mini-game's test has to stand in for.
inline void AddHapticsOwner() {
  engine::Object& managers = engine::Scene::Root().AddInactiveChild("Managers");
  managers.Add<GameManager>()._assetsManager = managers.Add<Managers::AssetsManager>();
  managers.SetActive(true);
  Managers::GameDataManager::SetVibration(true);
}

}  // namespace testing_support
