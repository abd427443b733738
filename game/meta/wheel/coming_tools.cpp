/*
 * Finds the game of the next level and prepares textures of its tool icons. StartToolPicturesOf
 * starts the drawing as a background job, and the call it returns waits for the bitmaps and turns
 * them into textures.
 */
#include "game/meta/wheel/coming_tools.h"

#include <future>
#include <memory>

#include "engine/core/jobs.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/mini_game_system_manager.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

using namespace engine;

std::optional<MiniGameTypes> ComingGame() {
  if (!GameManager::Exists() || !Managers::LevelManager::HasSession()) return std::nullopt;
  return GameManager::LevelManager().GetNextMiniGameType();
}

namespace {

constexpr float kPixelsPerUnit = 1.5f;

using Portraits = std::array<Bitmap, GameMechBehaviours::RewardedObject::kToolCount>;

/// Models and portraits are made on the CPU, so the three tools at once and off the main thread.
Portraits Portray(const std::function<ui::SpritePtr(int tool)>& icon) {
  Portraits portraits;
  // Each range writes only its own elements, so no lock is needed, but `icon` must allow calls
  // from several threads at once.
  ParallelFor(static_cast<int>(portraits.size()), [&](int first, int end) {
    for (int tool = first; tool < end; ++tool) {
      // A tool without a sprite keeps an empty bitmap, which Upload recognizes as missing.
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
  const Managers::MiniGameTemplate* entry =
      GameManager::Exists() ? GameManager::MiniGameSystemManager().FindTemplate(game) : nullptr;
  if (!entry || !entry->toolIcon) return [] { return std::nullopt; };
  // A std::function must be copyable and a future is not, so the future is held through a shared
  // pointer.
  auto portraits =
      std::make_shared<std::future<Portraits>>(Meanwhile([icon = entry->toolIcon] { return Portray(icon); }));
  // `get` uses the future up, so the returned call may be made only once.
  return [portraits] { return Upload(portraits->get()); };
}

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
