#pragma once

#include <array>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/rewarded_object_manager.h"
#include "sdk/core/payloads.h"

namespace GameMechBehaviours::RewardedObject {

class ToolSetUi;

/// One tool.
struct RewardedObject {
  engine::ui::SpritePtr Icon;
  std::vector<engine::Ref<engine::Object>> ObjectPieces;  ///< Active while it is chosen.
};

/// A mini-game's tool box: shows the chosen tool's objects, sells the second tool and grants the third for a video.
/// `AddToolBox` builds it, and `MiniGameManager` drives it around the game's hooks: `Initialize` after the
/// before-activation hook, `CheckItemsStatus` after the after-activation hook, `OnMiniGameDeActivated` after the
/// before-deactivation hook. Each may be called again; a second call changes nothing that the first did not.
class ToolSetHandler : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<ToolSetUi> _toolSetUi;
  std::array<RewardedObject, kToolCount> _rewardedObjects;
  int _coinObjectPrice = 0;
  bool _doNotChangeTools = false;  ///< Always the free tool, and no box.
  engine::Ref<MiniGames::MiniGameManager> _miniGameManager;

  /// The player has chosen another tool, whose objects are active by now.
  engine::Event<> OnObjectChanged;

  /// Whether this level offers the box.
  bool IsEnabled() const { return _isBoxEnabled; }
  /// The tool whose objects are shown.
  int SelectedIndex() const;

  /// Adds to a tool's objects, and replaces its icon if one is given.
  void RegisterItemManually(engine::Object& objectTransform, int index, engine::ui::SpritePtr icon = nullptr);
  void RegisterItemManually(const std::vector<engine::Ref<engine::Object>>& objectTransforms, int index,
                            engine::ui::SpritePtr icon = nullptr);

  void Initialize(MiniGames::MiniGameManager& manager);
  /// Brings the tools' objects and the view in line with what is saved.
  void CheckItemsStatus();
  void OnMiniGameDeActivated();
  /// No box when the running level has that index.
  void DeActivateInSpecifiedLevelIndex(int levelIndex);

  void SelectObject(int index);
  void OnSelectButtonPressed(int index) { SelectObject(index); }
  void OnCoinButtonPressed();
  void OnRewardedButtonPressed() { OnRewardedPressed(); }

 private:
  void OnRewardedPressed();
  void OnRewardedAdWatched(const sdk::RewardedResult& result);
  void OnGameScoreUpdated();
  void Grant(int index);
  void ShowPieces(int index);
  bool Owns(int index) const;
  bool CanAfford() const;
  std::string Placement() const;

  bool _isBoxEnabled = true;
  bool _isOpen = false;  // the view is up
};

}  // namespace GameMechBehaviours::RewardedObject
