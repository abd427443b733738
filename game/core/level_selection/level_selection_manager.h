#pragma once

#include <optional>
#include <vector>

#include "engine/motion/animator.h"
#include "game/core/level_selection/level_selection_button.h"
#include "game/core/level_selection/level_selection_page_handler.h"

namespace com::zembrix::levelselection {

/// A level's picture. Levels are plain numbers here: the page knows nothing of the game.
struct LevelSelectionSo {
  int levelID = 0;
  engine::ui::SpritePtr sprite;  ///< May be none until it has been taken.
};

/// The page on which any level already reached can be chosen again. One per process.
class LevelSelectionManager : public engine::Component {
 public:
  // Set by the scene.
  std::vector<LevelSelectionSo> _levelSelectionSos;
  engine::Template<LevelSelectionButton> _buttonTemplate;
  engine::Ref<engine::Object> _contentParent;
  engine::Ref<LevelSelectionPageHandler> _levelSelectionPageHandler;
  engine::Ref<engine::Object> _buttonIcon;
  engine::Ref<engine::Object> _indicatorTransform;  ///< Marks that there is a new level.
  engine::Ref<engine::Animator> _iconAnimator;

  /// Optional. Choosing a level that it refuses only closes the page.
  std::function<bool(int levelID)> _canSelect;

  static inline engine::Event<int> LevelSelected;

  /// The level index to play next, and the one to return to after that.
  static inline std::optional<int> SelectedLevelIndex;
  static inline std::optional<int> LastLevelIndex;
  /// The furthest index that was left for a chosen level since launch.
  static inline int HighestLevelIndex = 0;
  /// The running level was left for a chosen one; the level-end popup clears it.
  static inline bool IsLevelSelected = false;

  static void Initialize(const std::vector<int>& levelOrder, std::vector<int> levelCompletedOrder);
  /// A level has started: unlocks it if it is new.
  static void UpdateLevelSelection(int levelID);
  /// Shows or hides the button that opens the page.
  static void SetActivateSelectionButton(bool isActive);
  /// Draws the eye to that button, if a level was unlocked since the page was last open.
  static void PlayIconAnimation();
  /// Null when there is none.
  static const LevelSelectionSo* GetLevelSelectionSo(int levelID);

  /// In the page's order.
  const std::vector<engine::Ref<LevelSelectionButton>>& Thumbnails() const { return _levelSelectionButtons; }

 private:
  void OnCreate() override;
  LevelSelectionButton* FindThumbnail(int levelID) const;
  void Unlock(LevelSelectionButton& thumbnail);
  void PlayOnThumbnails(std::string_view state);
  void OnLevelSelectionPageOpened();
  void OnLevelSelectionPageClosed();
  void OnLevelSelectionButtonClicked(int levelID);

  static inline engine::Ref<LevelSelectionManager> Instance;

  std::vector<engine::Ref<LevelSelectionButton>> _levelSelectionButtons;
  std::vector<int> _levelCompletedOrder;
  bool _isNewLevelUnlocked = false;
};

}  // namespace com::zembrix::levelselection
