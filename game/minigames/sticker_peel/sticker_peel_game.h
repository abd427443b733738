// Stickers are peeled off a device one by one, and then its screen is wiped clean with a cloth.
#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/animator.h"
#include "game/core/mini_game_manager.h"
#include "game/minigames/sticker_peel/sticker_peel_cloth.h"
#include "game/minigames/sticker_peel/sticker_peel_sticker.h"

namespace MiniGame::PeelAndClean::PeelAndClean_Scripts {

enum class DeviceType { Phone, Computer };

/// The device: its entrance, which lets the stickers be touched when it ends, and its finish.
class PeelAndCleanComputerBehaviour : public engine::Component {
 public:
  static constexpr std::string_view kFinishTrigger = "Finish";
  static constexpr std::string_view kPhoneFinishTrigger = "PhoneFinish";

  // Set by the scene.
  MiniGame::PeelAndClean::PeelAndClean_Scripts::DeviceType DeviceType =
      MiniGame::PeelAndClean::PeelAndClean_Scripts::DeviceType::Computer;
  engine::Ref<engine::Animator> Animator;

  engine::Event<> OnStartAnimComplete;

  /// For the event at the end of the device's start animation.
  void InvokeCameraZoom() { OnStartAnimComplete(); }
  void PlayFinishAnim();
};

class PeelAndCleanLevelManager : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<PeelAndCleanStickerBehaviour>> Stickers;  ///< At least one.
  engine::Ref<PeelAndCleanComputerBehaviour> ComputerBehaviour;
  engine::Ref<engine::Object> _dirtyPlane;
  engine::Ref<PeelAndCleanClothController> ClothController;

  void Initialize(engine::Camera& camera, PeelAndCleanClothInput& clothInput);
  void MakeStickersInteractable();
  /// Brings the cloth in a little after the last sticker has gone.
  void ActivateCleanerTool();
  void FinishLevel();
};

class PeelAndCleanMinigameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr std::string_view kFinishTrigger = "Finish";
  static constexpr int kScore = 150;

  // Set by the scene.
  std::vector<engine::Template<PeelAndCleanLevelManager>> _levelPrefabs;  ///< At least one.
  engine::Ref<PeelAndCleanClothInput> _clothInput;

  bool IsMultitouchOn() const override { return true; }
  bool HideRestartButton() const override { return true; }

  /// Empty until the level is set up.
  PeelAndCleanLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustBeforeMiniGameDeActivated() override;

  void ZoomCamera();
  void OnStickerPeeled();
  void OnFinish();

  engine::Ref<PeelAndCleanLevelManager> _currentLevel;
  int _peeledStickers = 0;
};

/// Levels Ia to Ic.
GameMechBehaviours::MiniGames::MiniGameManager& BuildStickerPeelGame(engine::Object& root);

}  // namespace MiniGame::PeelAndClean::PeelAndClean_Scripts
