#include "game/meta/wheel/coming_tools.h"

#include <map>

#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/toolbox/tool_set_handler.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

using namespace engine;

std::optional<MiniGameTypes> ComingGame() {
  if (!GameManager::Exists() || !Managers::LevelManager::HasSession()) return std::nullopt;
  return GameManager::LevelManager().GetNextMiniGameType();
}

namespace {

constexpr float kPixelsPerUnit = 1.5f;

std::optional<ToolPictures> DrawToolPictures(MiniGameTypes game) {
  const Managers::MiniGameTemplate* entry = GameManager::MiniGameSystemManager().FindTemplate(game);
  if (!entry) return std::nullopt;
  Object& aside = Scene::Root().AddInactiveChild("ToolPicturesAside");
  aside.Destroy();  // at the end of the frame, with the copy
  const auto* box =
      entry->InstantiateUnder(aside).GetObject().GetInChildren<GameMechBehaviours::RewardedObject::ToolSetHandler>();
  if (!box || box->_doNotChangeTools) return std::nullopt;
  ToolPictures pictures;
  for (size_t tool = 0; tool < pictures.size(); ++tool) {
    const auto& icon = box->_rewardedObjects[tool].Icon;
    if (!icon) return std::nullopt;
    pictures[tool] = std::make_shared<Texture>(icon->Render(kPixelsPerUnit));
  }
  return pictures;
}

}  // namespace

std::optional<ToolPictures> ToolPicturesOf(MiniGameTypes game) {
  if (!GameManager::Exists() || game == MiniGameTypes::WheelOfFortune) return std::nullopt;
  // A copy of a game can take a fifth of a second to build, so each is built once a run.
  static std::map<MiniGameTypes, std::optional<ToolPictures>> drawn;
  const auto found = drawn.find(game);
  return found != drawn.end() ? found->second : drawn.emplace(game, DrawToolPictures(game)).first->second;
}

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
