#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "game/core/light_and_shadow_settings.h"
#include "game/core/utilities/anim_event_trigger_detector.h"

class SagaMapManager;

/// One stage of the map: its object plays the stage's arrival, whose marked moment offers the way back.
class SagaMapStates : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<Utilities::AnimEventTriggerDetector> _event;

 private:
  void OnCreate() override;
};

/// Shows, every fifth level, how far along the road the player has come, over the paused game, until a tap.
class SagaMapManager : public GameMechBehaviours::Interfaces::LitComponent {
 public:
  /// Levels per stage.
  static constexpr int STAGE_COUNT_ON_SAGAMAP = 5;

  // Set by the scene.
  /// Stage k stands for level 5 (k + 1).
  std::vector<engine::Ref<SagaMapStates>> _states;
  engine::Ref<engine::Object> _container;
  engine::Ref<engine::ui::Button> _tapToContinue;
  float _closingDelayAfterClick = .3f;

  /// The last map to have been initialised, or null.
  static SagaMapManager* Instance() { return _instance.Get(); }

  void Initialize();
  /// Shows the map if that level has reached a stage; `onFinish` runs once it has closed, or at once if it does not
  /// show.
  void CheckAndOpenSagaMap(int currentLevel, engine::Action onFinish);
  /// Also chooses the stage to show.
  bool CheckIfSagaMapReady(int currentLevel);
  void ShowSagaMap();
  /// Offers the way back.
  void ShowUI();
  void ActivateState(int index);
  /// The tap: closes the map after a moment. Further taps are ignored.
  void HideSagaMap();

  /// The stage that the last readiness check chose, whether or not there is one.
  int CurrentStateIndex() const { return _currentStateIndex; }
  /// Null until a stage has been shown.
  SagaMapStates* CurrentState() const { return _currentState.Get(); }
  bool IsClosing() const { return _hideAction; }

 private:
  void Close();

  static inline engine::Ref<SagaMapManager> _instance;

  int _currentStateIndex = 0;
  engine::Ref<SagaMapStates> _currentState;
  engine::Action _finishAction;
  bool _hideAction = false;
};

/// Opens the map for its level as it starts. The scene places one at the start of every level.
class SagaMapManipulator : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<SagaMapManager> _manager;
  /// The level number, counted from 1.
  int _index = 0;

 private:
  void OnCreate() override { _manager->Initialize(); }
  void OnStart() override;
};
