#include "game/meta/wheel/coming_tools.h"

#include <future>
#include <map>
#include <memory>

#include "engine/core/jobs.h"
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

using Icons = std::array<ui::SpritePtr, GameMechBehaviours::RewardedObject::kToolCount>;

/// For a game that cannot draw an icon alone: builds a copy of the whole game aside, a fifth of a second or more.
/// None where it has no box.
Icons IconsOfACopy(const Managers::MiniGameTemplate& entry) {
  Object& aside = Scene::Root().AddInactiveChild("ToolPicturesAside");
  aside.Destroy();  // at the end of the frame, with the copy
  const auto* box =
      entry.InstantiateUnder(aside).GetObject().GetInChildren<GameMechBehaviours::RewardedObject::ToolSetHandler>();
  if (!box || box->_doNotChangeTools) return {};
  Icons icons;
  for (size_t tool = 0; tool < icons.size(); ++tool) icons[tool] = box->_rewardedObjects[tool].Icon;
  return icons;
}

using Portraits = std::array<Bitmap, GameMechBehaviours::RewardedObject::kToolCount>;

/// Models and portraits are made on the CPU, so the three tools at once and off the main thread.
Portraits Portray(const std::function<ui::SpritePtr(int tool)>& icon) {
  Portraits portraits;
  ParallelFor(static_cast<int>(portraits.size()), [&](int first, int end) {
    for (int tool = first; tool < end; ++tool) {
      if (const ui::SpritePtr sprite = icon(tool)) portraits[tool] = sprite->Render(kPixelsPerUnit);
    }
  });
  return portraits;
}

/// Uploads them; none when one is missing.
std::optional<ToolPictures> Upload(Portraits portraits) {
  ToolPictures pictures;
  for (size_t tool = 0; tool < pictures.size(); ++tool) {
    if (portraits[tool].pixels.empty()) return std::nullopt;
    pictures[tool] = std::make_shared<Texture>(std::move(portraits[tool]));
  }
  return pictures;
}

}  // namespace

std::function<std::optional<ToolPictures>()> StartToolPicturesOf(MiniGameTypes game) {
  // Each is drawn once a run: the pictures are small, and one drawn from a copy of its game is slow.
  static std::map<MiniGameTypes, std::optional<ToolPictures>> drawn;
  const Managers::MiniGameTemplate* entry = GameManager::Exists() && game != MiniGameTypes::WheelOfFortune
                                                ? GameManager::MiniGameSystemManager().FindTemplate(game)
                                                : nullptr;
  if (!entry) return [] { return std::nullopt; };
  if (const auto found = drawn.find(game); found != drawn.end())
    return [&pictures = found->second] { return pictures; };
  const auto keep = [game](Portraits portraits) {
    return drawn.emplace(game, Upload(std::move(portraits))).first->second;
  };
  if (!entry->toolIcon) {
    return [entry, keep] {
      const Icons icons = IconsOfACopy(*entry);
      return keep(Portray([&](int tool) { return icons[tool]; }));
    };
  }
  auto portraits =
      std::make_shared<std::future<Portraits>>(Meanwhile([icon = entry->toolIcon] { return Portray(icon); }));
  return [portraits, keep] { return keep(portraits->get()); };
}

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
