// Testers' tools inside the game: a level-jump panel and a resource panel, shown and hidden together by the
// live-ops switch of the console. Both start hidden, so a player never sees them.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

/// Next, previous and go-to-level buttons.
class LevelOpenHelper : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> ButtonContainer;
  engine::Ref<engine::ui::Button> BtnLastLevel;
  engine::Ref<engine::ui::Button> BtnNextLevel;
  engine::Ref<engine::ui::Button> BtnSetLevel;
  engine::Ref<engine::ui::InputField> InputLevel;  ///< The level's number, counted from 1.

  /// Binds the buttons once, however often it is called, and shows the panel.
  void Init();
  /// Unbinds and hides.
  void DeInit();
  void ShowButtons(bool isActive);

 protected:
  virtual void OnOpenLevel(int level) = 0;
  virtual void OnOpenNextLevel() = 0;
  virtual void OnOpenLastLevel() = 0;

 private:
  void OnBtnNextLevelClicked() { OnOpenNextLevel(); }
  void OnBtnLastLevelClicked() { OnOpenLastLevel(); }
  void OnBtnSetLevelClicked();
};

/// Coin and star amount fields.
class ResourceHelp : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> ButtonContainer;
  engine::Ref<engine::ui::Button> BtnGetCoin;
  engine::Ref<engine::ui::Button> BtnGetStar;
  engine::Ref<engine::ui::InputField> InputCoinAmount;
  engine::Ref<engine::ui::InputField> InputStarAmount;

  void Init();
  void DeInit();
  void ShowButtons(bool isActive);

 protected:
  virtual void OnGetCoin(int coinAmount) = 0;
  virtual void OnGetStar(int starAmount) = 0;

 private:
  void OnBtnGetCoinClicked();
  void OnBtnGetStarClicked();
};

class Glimwash_OpenLevel : public LevelOpenHelper {
 protected:
  /// Asks for the level at `level` - 1.
  void OnOpenLevel(int level) override;
  /// Wins the running level; nothing without one.
  void OnOpenNextLevel() override;
  /// Back to the previous level; nothing without a level session.
  void OnOpenLastLevel() override;
};

/// The game has no such resources: the buttons only empty their fields.
class Glimwash_Resource : public ResourceHelp {
 protected:
  void OnGetCoin(int) override {}
  void OnGetStar(int) override {}
};

/// The live-ops switch.
class InGame_Controller : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<LevelOpenHelper> _levelOpenHelper;
  engine::Ref<ResourceHelp> _resourceHelper;

  /// False, and writing does nothing, without a controller in the scene.
  static bool AreLevelJumpButtonsEnabled();
  static void SetAreLevelJumpButtonsEnabled(bool enabled);

  static inline engine::Event<> ActivateLevelJump;
  static inline engine::Event<> DeactivateLevelJump;
  static inline engine::Event<> ActivateResourceButtons;
  static inline engine::Event<> DeactivateResourceButtons;

 private:
  void OnStart() override;

  static inline engine::Ref<InGame_Controller> _instance;
  bool _isActive = false;
};

/// Builds both panels and the switch under `parent`, hidden.
InGame_Controller& AddCheatPanels(engine::Object& parent);
