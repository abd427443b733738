// A sticker that a held finger peels off a device, and what it listens to.
#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace MiniGame::PeelAndClean::PeelAndClean_Scripts {

class PeelAndCleanStickerBehaviour;

/// Put on a sticker's touch target. Fingers that any sticker has taken are shared by all, so that fingers on several
/// stickers peel them together, and a finger that slides onto another sticker takes that one too and is followed until
/// it leaves the screen.
class PeelAndCleanInputManager : public engine::Component, public engine::PointerHandler {
 public:
  // Set by the scene.
  engine::Ref<PeelAndCleanStickerBehaviour> _sticker;

  engine::Event<const engine::Pointer&> ObjectSelected;
  /// The lift's movement (dx, dy, 0), or the last followed screen position (x, y, 0) when the followed finger is gone.
  engine::Event<engine::Vec3> ObjectReleased;
  /// Every frame while a finger is followed: its screen position (x, y, 0).
  engine::Event<engine::Vec3> SnapAndDrag;
  engine::Event<const engine::Pointer&> PointerDrag;

  void OnPointerEnter(const engine::Pointer& pointer) override;
  void OnPointerDown(const engine::Pointer& pointer) override;
  void OnPointerUp(const engine::Pointer& pointer) override;
  void OnDrag(const engine::Pointer& pointer) override;

  bool ThisSnaps = false;

 private:
  struct Held {
    int id;
    engine::Ref<const engine::Pointer> record;  ///< Empties after its finger's last frame.
  };

  void OnFrame() override;
  bool IsInteractable() const;
  static bool IsHeld(const engine::Pointer& pointer);

  /// For the life of the process: every finger held on any sticker.
  static inline std::vector<Held> TouchIdList;

  int _pointerId = 0;
  engine::Vec3 _lastTouchPosition{0};
  int _indexOfTouch = 0;
  engine::Ref<const engine::Pointer> CurrentActiveTouch;
};

enum class Direction { Right, Left };

/// Peels while held, springs back when let go early, and once past the end flies off sideways to fall away.
class PeelAndCleanStickerBehaviour : public engine::Component {
 public:
  static constexpr int kPeelShape = 3;
  static constexpr float kPeeledWeight = 100;

  // Set by the scene.
  engine::Ref<engine::MeshRenderer> _skinnedMesh;  ///< Its blend shape 3 is the peel.
  float _blendSpeed = 2;                           ///< Blend-shape units a frame while held.
  float _stickBackTime = .35f;                     ///< Seconds.
  engine::Ref<PeelAndCleanInputManager> _inputManager;
  engine::Ref<engine::Rigidbody> _rigidbody;  ///< Kinematic until peeled.
  engine::Ref<engine::Object> BackgroundOfSticker;
  Direction DirectionToBurst = Direction::Right;

  // Given by the level.
  engine::Ref<engine::Camera> Camera;
  bool IsInteractable = false;

  engine::Event<> OnPeeled;

  void Initialize();
  void HandleStickerPeel(bool isPeeling);
  engine::Ray GenerateTouchRay(float screenX, float screenY) const;
  void OnObjectSelected(const engine::Pointer& pointer);
  void OnObjectReleased(engine::Vec3 movement);

  float ShapeValue() const { return _shapeValue; }
  bool IsMoving() const { return _moving; }

 private:
  static constexpr float kPeelForce = 50;
  static constexpr float kLieSeconds = .5f;
  static constexpr float kShrinkSeconds = .3f;

  void OnFrame() override;
  void OnCollisionEnter(const engine::Collision& collision) override { OnHit(collision.other); }
  void OnTriggerEnter(engine::Collider& other) override { OnHit(other); }
  void OnHit(const engine::Collider& other);

  float _shapeValue = 0;
  bool _moving = false;
  bool _isLeaving = false;
};

}  // namespace MiniGame::PeelAndClean::PeelAndClean_Scripts
