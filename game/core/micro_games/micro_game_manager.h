#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/light_and_shadow_settings.h"

enum class MicroGameTypes { Sashimi, Spinner };

namespace GameMechBehaviours::MiniGames {

/// The base of a micro-game: a short interlude that stays in the scene, and is only switched on and off.
class MicroGameManager : public Interfaces::LitComponent {
 public:
  // Set by the scene.
  MicroGameTypes _microGameType{};

  engine::Event<> Started;
  engine::Event<> Finished;

  MicroGameTypes MicroGameType() const { return _microGameType; }
  virtual engine::Camera* MiniGameCamera() const = 0;
  virtual engine::ui::Canvas* MicroGameCanvas() const { return nullptr; }
  virtual bool IsMultitouchOn() const { return false; }
  virtual bool HideRestartButton() const { return false; }
  virtual bool HasOwnKeyCollectionImplementation() const { return false; }
  virtual bool HasOwnRestartSystem() const { return false; }

  void ActivateMicroGame() {
    OnJustBeforeMicroGameActivated();
    GetObject().SetActive(true);
    OnJustAfterMicroGameActivated();
    Started();
  }
  void DeActivateMicroGame() {
    OnJustBeforeMicroGameDeActivated();
    GetObject().SetActive(false);
    OnJustAfterMicroGameDeActivated();
  }
  /// Only the first call counts.
  void FinishMicroGame() {
    if (!std::exchange(_isFinished, true)) Finished();
  }

 protected:
  virtual void OnJustBeforeMicroGameActivated() {}
  virtual void OnJustAfterMicroGameActivated() {}
  virtual void OnJustBeforeMicroGameDeActivated() {}
  virtual void OnJustAfterMicroGameDeActivated() {}

 private:
  bool _isFinished = false;
};

}  // namespace GameMechBehaviours::MiniGames
