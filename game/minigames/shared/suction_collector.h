#pragma once

#include "engine/physics/collider.h"

/// The mouth of a handheld vacuum: a trigger that swallows loose pieces. A piece that touches it is taken once and for
/// all: moved to the taken layer, pulled into the mouth, spun and shrunk away, and counted when it arrives. The tool
/// that carries it switches the trigger, so that pieces go only while the finger is down. Members say what an arrival
/// means.
class SuctionCollector : public engine::Component {
 public:
  static constexpr int kLoosePieceLayer = 13;
  static constexpr int kTakenPieceLayer = 14;
  static constexpr float kPullSeconds = .1f;
  static constexpr float kSpinSeconds = .25f;
  static constexpr float kShrinkSeconds = .4f;
  static constexpr float kSwallowSeconds = .15f;

  // Set by the scene.
  engine::Ref<engine::Object> MagnetPointStart;  ///< At the mouth: taken pieces are pulled here.
  engine::Ref<engine::Object> MagnetPointEnd;    ///< Inside the tool: where they end.

  /// The trigger on this object, taken before the first frame.
  engine::Ref<engine::Collider> Collider;

  /// Pieces that have arrived.
  int CollectedItem() const { return _collectedItem; }

  /// A failure-type haptic, then an impact by `val`: 0 light, 1 medium, 2 heavy, 3 rigid, else medium.
  static void RandomVibrator(int val);

 protected:
  /// A piece has arrived in the mouth.
  virtual void OnArrived() = 0;

  int _collectedItem = 0;

 private:
  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void Take(engine::Object& piece);
};
