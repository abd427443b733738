// A plush bear, fuzzy with dust and crumbs, that a little vacuum cleans exactly where it passes.
#pragma once

#include <map>
#include <vector>

#include "engine/paint/counters.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/core/utilities/paint_counter.h"
#include "game/minigames/shared/humming_lagged_tool.h"
#include "game/minigames/shared/scene_flagged_mini_game.h"

namespace MiniGame::TeddyBear_Minigame::TeddyBear_Scripts {

/// The vacuum: its lag is the same at every frame rate, it hums while pressed and cleans where its painter is.
class SuckerToolController : public HummingLaggedTool {
 public:
  static constexpr float kHumIntensity = .6f;
  static constexpr float kHumSharpness = .13f;  ///< At the press, before any drag.
  static constexpr float kHumSeconds = 99;

  SuckerToolController() : HummingLaggedTool(kHumIntensity, {.timeTerm = TimeTerm::Constant}) {}

  // Set by the scene.
  engine::Ref<engine::Object> _paintObject;  ///< Switched on at the first press and left on.

 private:
  void OnObjectSelected() override;
  void OnObjectRelease() override;
};

/// What a level hands to the game: the toy, how it looks clean and what shows at the finish.
struct LevelRule {
  engine::Ref<engine::Object> LevelPrefab;
  engine::Ref<engine::Paintable> PaintableTexture;  ///< The dirt on the toy.
  engine::Ref<engine::MeshRenderer> PaintableObject;
  engine::Material CleanedMaterial;
  /// What the counted texels are told apart from.
  engine::ChangeCounter::Reference Texture = engine::ChangeCounter::Reference::Untouched;
  engine::Ref<engine::Object> FinishParticle;
};

class TeddyBearLevelManager : public engine::Component {
 public:
  // Set by the scene.
  LevelRule levelRule;
  engine::Ref<engine::Camera> Camera;
  std::vector<engine::Ref<engine::Object>> ReplaceableObjects;  ///< The three looks of the tool, in tool-box order.
  engine::Ref<SuckerToolController> Tool;

  void OnInitialize(VacuumInputManager& inputManager) { Tool->OnInitialize(inputManager); }
};

class TeddyBearMinigameManager : public SceneFlaggedMiniGame {
 public:
  static constexpr int kScore = 220;
  static constexpr float kSwapDelay = 1;    ///< Seconds from the finish to the clean look and the score.
  static constexpr float kEndDelay = 1.5f;  ///< Seconds from the finish to the end.

  /// The running game, from its creation; empty once it is destroyed. Parts find their game with `GameOf`.
  static inline engine::Ref<TeddyBearMinigameManager> Instance;

  // Set by the scene.
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> ToolSetHandler;
  std::vector<engine::Template<TeddyBearLevelManager>> LevelPrefabs;
  engine::Ref<VacuumInputManager> InputManager;
  engine::Ref<ChangeCounterBehaviour> _changeCounterBehaviour;

  /// Texels to clean on the level of an index; 0 for an index without one.
  float GetPaintBias(int level) const;
  /// Swaps in the clean look and scores a second later, and ends half a second after that; only the first call counts.
  void FinishGame();
  void Score();
  void DissolveMaterial();

  /// Null before activation.
  TeddyBearLevelManager* CurrentLevel() const { return _currentLevelManager.Get(); }

 private:
  void OnCreate() override { Instance = this; }
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void HandleRewardedObject() override;

  const std::map<int, float> _levelIndexBiasMap{{0, 70000},  {1, 10000},  {2, 87000},
                                                {3, 160000}, {4, 350000}, {5, 47500}};
  engine::Ref<TeddyBearLevelManager> _currentLevelManager;
  LevelRule _currentLevelRule;
  engine::Material _cleanedMaterial;
  engine::Ref<engine::Object> _finishParticle;
  bool _isFinishing = false;
};

/// Level Ea.
GameMechBehaviours::MiniGames::MiniGameManager& BuildTeddyBearGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr TeddyBearToolIcon(int tool);

}  // namespace MiniGame::TeddyBear_Minigame::TeddyBear_Scripts
