#pragma once

#include "engine/scene/component.h"
#include "game/core/level_manager.h"

namespace Managers {

class ConnectionCheckerManager;
class GameDataManager;
class MiniGameSystemManager;
class RateUsManager;
class RewardedKeysManager;
class RewardedObjectManager;
class TutorialManager;
class UIManager;

/// Its object owns the short-lived tweens of static classes.
class AssetsManager : public engine::Component {};

}  // namespace Managers

/// Holds the scene's managers, and starts them in a fixed order once remote configuration has arrived. It may start the
/// first level as it is created, so its object comes last in the scene.
class GameManager : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<Managers::AssetsManager> _assetsManager;
  engine::Ref<Managers::GameDataManager> _gameDataManager;
  engine::Ref<Managers::LevelManager> _levelManager;
  engine::Ref<Managers::UIManager> _uIManager;
  engine::Ref<Managers::MiniGameSystemManager> _miniGameSystemManager;
  engine::Ref<Managers::RewardedKeysManager> _rewardedKeysManager;
  engine::Ref<Managers::RateUsManager> _rateUsManager;
  engine::Ref<Managers::TutorialManager> _tutorialManager;
  engine::Ref<Managers::RewardedObjectManager> _rewardedObjectManager;
  engine::Ref<Managers::ConnectionCheckerManager> _connectionCheckerManager;

  /// The debug jump: raise it to win the running level and play the level of that index next.
  static inline engine::Event<int> OnOpenLevel;

  /// False in a scene without one, where the accessors throw.
  static bool Exists() { return static_cast<bool>(_instance); }

  static Managers::UIManager& UIManager() { return *_instance->_uIManager; }
  static Managers::LevelManager& LevelManager() { return *_instance->_levelManager; }
  static Managers::GameDataManager& GameDataManager() { return *_instance->_gameDataManager; }
  static Managers::AssetsManager& AssetsManager() { return *_instance->_assetsManager; }
  static Managers::MiniGameSystemManager& MiniGameSystemManager() { return *_instance->_miniGameSystemManager; }
  static Managers::TutorialManager& TutorialManager() { return *_instance->_tutorialManager; }
  static Managers::RewardedKeysManager& RewardedKeysManager() { return *_instance->_rewardedKeysManager; }
  static Managers::RewardedObjectManager& RewardedObjectManager() { return *_instance->_rewardedObjectManager; }
  static Managers::ConnectionCheckerManager& ConnectionCheckerManager() {
    return *_instance->_connectionCheckerManager;
  }

  void OnFetchingCompleted(bool) { InitializeManagers(); }
  void DeInitializeListeners() { OnOpenLevel.Remove(this, &GameManager::OpenLevel); }

 private:
  void OnCreate() override;
  void SetLevelOrderAndInitialize();
  void InitializeManagers();
  void InitializeListeners();
  void RegisterToGamePlayEventsBeforeInitialization();
  void OnNextLevelClicked();
  void OnLevelSessionCompleted(const Managers::LevelResult& result);
  void OnFrontMicroGameFinished();
  void OnEndMicroGameStarted();
  void OnEndMicroGameFinished();
  void CloseMoneyBubbles();
  void OpenLevel(int newIndex);

  static inline engine::Ref<GameManager> _instance;
};
