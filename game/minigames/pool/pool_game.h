// Litter floats on a swimming pool, and a skimming net scoops it up.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "game/minigames/shared/finger_follow_mover.h"
#include "game/minigames/shared/scene_flagged_mini_game.h"

namespace MiniGame::PoolCleaning::PoolCleaning_Scripts {

/// A floating piece; it can be caught while `Interactable`.
class CollectableGarbage : public engine::Component {
 public:
  bool Interactable = false;

 private:
  void OnStart() override { Interactable = true; }
};

/// The inside of the net, where caught pieces come to rest.
class GarbageCollectionBehaviour : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> NetPointPositions;

  /// A resting place, none twice until every one has been given.
  engine::Ref<engine::Object> GetRandomPoint();

 private:
  std::vector<engine::Ref<engine::Object>> _outList;
};

/// The net's catching trigger: a floating piece that touches it flies into the net, once.
class CollectorMagnet : public engine::Component {
 public:
  static constexpr float kFlySeconds = .2f;

  // Set by the scene.
  engine::Ref<GarbageCollectionBehaviour> _garbageCollection;

  engine::Event<> GarbageCollected;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

/// Bobs every floating piece up and down, each by its own amount and pace.
class PoolGarbageManager : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> _garbageItems;

 private:
  void OnStart() override;
};

class PoolCleaningMinigameManager : public SceneFlaggedMiniGame {
 public:
  static constexpr int kGarbageToFinish = 39;
  static constexpr int kScore = 150;
  static constexpr float kPoseDelay = 1;
  static constexpr float kFinishDelay = 1.6f;
  static constexpr float kPoseSeconds = .3f;

  /// The running game, from its creation; empty once it is destroyed. Parts find their game with `GameOf`.
  static inline engine::Ref<PoolCleaningMinigameManager> Instance;

  // Set by the scene.
  engine::Ref<CollectorMagnet> _collectorMagnet;
  engine::Ref<CollectorLeanController> _collector;
  engine::Ref<engine::Object> _finishTransform;  ///< Where the net rests at the end.
  engine::Ref<engine::Object> _cleanParticle;    ///< Switched on at the end.

  /// Pieces caught so far.
  int GarbageCollected = 0;

  void OnGarbageCollected();
  /// The net comes to rest and the pool shines a second later, and the game ends 0.6 s after that.
  void FinishGame();
  void Score();

 private:
  void OnCreate() override { Instance = this; }
  void OnJustBeforeMiniGameActivated(int levelIndex) override;
  void OnJustAfterMiniGameActivated() override;

  void TakeFinishingPose();
};

/// Level AAa.
GameMechBehaviours::MiniGames::MiniGameManager& BuildPoolGame(engine::Object& root);

}  // namespace MiniGame::PoolCleaning::PoolCleaning_Scripts
