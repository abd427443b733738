// A dirty car seat: a hose foams its spots, then a vacuum drawn over it cleans it.
#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/paint/counters.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/core/mini_game_manager.h"
#include "game/minigames/shared/dpad_tool.h"
#include "game/minigames/shared/hose_input.h"
#include "game/minigames/shared/lagged_tool.h"
#include "game/minigames/shared/scene_flagged_mini_game.h"

/// The foam hose: the dpad steers it over the seat in a box of ±`MaxX` by ±`MaxZ` about its parent's origin, and it
/// foams while held. Each foam spot it reaches counts once; from the fifth on, each raises `JobDone`.
class HoseController : public DpadTool {
 public:
  /// The physics layer of the foam spots.
  static constexpr int kFoamSpotLayer = 8;
  static constexpr float kFoamRate = 100;  ///< Particles a second while foaming.

  /// The spots foamed so far.
  class JobDoneManager {
   public:
    int HitCount = 0;
    bool IsFinished() const { return HitCount > 3; }
  };

  // Set by the scene.
  engine::Ref<HoseInputManager> _hoseInputManager;
  engine::Ref<engine::Particles> _particleFoam;
  engine::Ref<engine::Collider> _collider;  ///< The hose's trigger; on only while foaming.
  float MaxX = 1;                           ///< Local half extents of the box it reaches.
  float MaxZ = 1;

  /// For each spot from the fifth on, until the hose leaves.
  engine::Event<> JobDone;

  /// Stops the haptics and plays the hose's leave animation.
  void DisableHose();

  int HitCount() const { return _jobDoneManager.HitCount; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnObjectSelected() override;
  void OnObjectDragged(engine::Vec2 ratio) override;
  void OnObjectReleased() override;

  void SetFoaming(bool isFoaming);

  JobDoneManager _jobDoneManager;
};

namespace MiniGame::Glimwasher_Minigame::Glimwasher_Scripts {

/// The vacuum: it trails the finger over the seat, and its painter cleans where it goes. Finishes the game once the
/// cleaned count passes `kCleanTexels`.
class VacuumController : public LaggedToolController {
 public:
  static constexpr int kCleanTexels = 60000;

  VacuumController() : LaggedToolController({}) {}

  // Set by the scene.
  engine::Ref<engine::TexelCounter> Color;   ///< Texels of the seat solidly clean.
  engine::Ref<engine::Object> _paintObject;  ///< Shown at the first press, and stays.

  bool IsVacuumFinished() const { return _isVacuumFinished; }

 private:
  void OnStart() override;
  void EachFrame() override;
  void OnObjectSelected() override;
  void OnObjectRelease() override;

  bool _isGameFinished = false;
  bool _isVacuumFinished = false;
};

/// One level's seat and its tools.
struct Levels {
  engine::Ref<engine::Object> LevelPrefab;  ///< Hidden until its level starts.
  engine::Ref<engine::ui::Canvas> Canvas;
  engine::Ref<engine::Camera> Camera;
  engine::Ref<engine::Object> FinishParticle;
  engine::Ref<HoseController> _hoseController;
  engine::Ref<VacuumController> _vacuumController;
  engine::Ref<engine::Object> _hoseInput;  ///< Carry the two inputs; the vacuum's is hidden until its phase.
  engine::Ref<engine::Object> _vacuumInput;
  engine::Ref<engine::Paintable> PaintableTexture;
  engine::Ref<engine::MeshRenderer> PaintableMeshRenderer;
  engine::Material CleanedMaterial;
};

class GlimwashingMinigameManager : public SceneFlaggedMiniGame {
 public:
  static constexpr int kScore = 100;
  static constexpr float kSwitchDelay = 2;
  static constexpr float kScoreDelay = 1;
  static constexpr float kFinishDelay = 1.5f;

  /// The running game; empty once it has gone.
  static inline engine::Ref<GlimwashingMinigameManager> Instance;

  // Set by the scene.
  std::vector<Levels> _levels;
  engine::Ref<engine::TexelCounter> ColorCounter;  ///< Measures the running level's seat.

  /// Scores, shows the clean seat and finishes; only the first call counts.
  void FinishGame();
  /// Not called by the game itself.
  void Score() { GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback); }
  static void CancelVibrations();

  /// Null before activation, or for a level index without a record.
  const Levels* CurrentLevel() const { return _level; }

 private:
  void OnCreate() override { Instance = this; }
  void OnJustBeforeMiniGameActivated(int levelIndex) override;
  void OnJustAfterMiniGameActivated() override;

  void SwitchToVacuum();

  const Levels* _level = nullptr;
  bool _isFinishing = false;
};

/// Levels Aa and Ab: a seat of its own for each.
GameMechBehaviours::MiniGames::MiniGameManager& BuildCarSeatGame(engine::Object& root);

}  // namespace MiniGame::Glimwasher_Minigame::Glimwasher_Scripts
