#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

/// A loose body that a magnet can hold. It takes the rigid body of its own object.
class MagnetEntry : public engine::Component {
 public:
  void Initialize() { _rigidbody = GetObject().Get<engine::Rigidbody>(); }
  engine::Rigidbody& Rigidbody() const { return *_rigidbody; }

 private:
  engine::Ref<engine::Rigidbody> _rigidbody;
};

/// An entry that shrinks away once a magnet has blown on it.
class FadingEntry : public MagnetEntry {
 public:
  virtual void Disappear() = 0;
  virtual bool IsDisappearing() const = 0;
};

/// A trigger volume that keeps a list of the loose bodies inside it and, in the physics steps of every third frame,
/// pulls them toward its centre or pushes them away, with a lift. Members say how bodies join and leave the list and
/// what happens at the inner radius.
class Magnet : public engine::Component {
 public:
  /// Frames between two pushes.
  static constexpr int kFramesPerPass = 3;

  // Set by the scene; members give the defaults.
  float _magnetForce;
  bool _enable;   ///< Works only while set.
  bool _attract;  ///< Toward the centre, else away.
  float _innerRadius;
  float _outerRadius;
  bool _realismMode = false;  ///< A force that grows toward the centre.

  /// The force on a body at `position` from a magnet centred at `centre`; zero within the inner radius.
  engine::Vec3 ForceAt(engine::Vec3 centre, engine::Vec3 position) const;
  /// Adds that force to the entry's body as a continuous force.
  void AttractOrRepel(MagnetEntry& entry, engine::Vec3 centre) const;

  const std::vector<engine::Ref<MagnetEntry>>& Entries() const { return _currentCollectibles; }

 protected:
  struct Traits {
    float force;
    float innerRadius;
    float outerRadius;
    bool attract;
    bool enable;
  };
  explicit Magnet(const Traits& traits)
      : _magnetForce(traits.force),
        _enable(traits.enable),
        _attract(traits.attract),
        _innerRadius(traits.innerRadius),
        _outerRadius(traits.outerRadius) {}

  virtual engine::Vec3 Centre() const { return GetObject().Position(); }
  /// One entry of a pass, which is live. False drops it from the list.
  virtual bool Visit(MagnetEntry& entry) = 0;
  virtual void AfterPass() {}

  void Add(MagnetEntry& entry) { _currentCollectibles.emplace_back(entry); }
  /// The first occurrence only.
  void RemoveFirst(const MagnetEntry& entry);

  std::vector<engine::Ref<MagnetEntry>> _currentCollectibles;

 private:
  void OnPhysicsStep() override;
};

namespace BlowClean {

class DustBlowerMover;

/// On the air blower: blows the dust pieces that it touches away, and they shrink to nothing.
class DustBlowerMagnet : public Magnet {
 public:
  /// A piece moving this fast goes at once, unpushed.
  static constexpr float kFastSpeed = .3f;

  DustBlowerMagnet()
      : Magnet({.force = 1500, .innerRadius = .75f, .outerRadius = 1.9f, .attract = false, .enable = false}) {}

  void Initialize(DustBlowerMover& mover);
  void Enable() { _enable = true; }
  void RemoveHairFromList(const MagnetEntry& entry) { RemoveFirst(entry); }

 private:
  bool Visit(MagnetEntry& entry) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  engine::Ref<DustBlowerMover> _mover;
};

}  // namespace BlowClean

namespace CollectGarbage {

class CollectLeavesBroomMover;

/// A leaf, or anything else a broom sweeps up.
class Collectibles : public MagnetEntry {};

/// The leaf bin: pulls in the leaves that come into its trigger, counts each once, stops them at its centre, and tells
/// when the last five and when all of them are in.
class CollectLeavesBaseMagnet : public Magnet {
 public:
  /// The layer of a leaf that the bin has taken.
  static constexpr int kTakenLayer = 21;
  /// Leaves before the end from which `LastFiveCollected` is raised.
  static constexpr int kLastFew = 5;

  CollectLeavesBaseMagnet()
      : Magnet({.force = 500, .innerRadius = 2.5f, .outerRadius = 3.5f, .attract = true, .enable = false}) {}

  // Set by the scene.
  engine::Ref<engine::Object> _startPosition;  ///< The centre of the pull; the bin itself when unset.

  engine::Event<Collectibles&> DeleteLeafFromBroom;
  engine::Event<> LeafCollected;
  engine::Event<> LastFiveCollected;
  engine::Event<> AllCollected;

  void Initialize(int count);
  /// Leaves that have come into the bin.
  int CollectibleCounter() const { return _collectibleCounter; }

 private:
  engine::Vec3 Centre() const override { return _startPosition->Position(); }
  bool Visit(MagnetEntry& entry) override;
  void OnTriggerStay(engine::Collider& other) override;
  void CheckCounters(Collectibles& leaf);

  int _collectibleCounter = 0;
  int _allCount = 0;
};

/// A magnet that the broom carries: it takes the broom's mover from its own object, and holds the leaves that come into
/// its trigger until they leave it.
class BroomCarriedMagnet : public Magnet {
 public:
  /// Takes the broom on this object and switches on.
  void Initialize();
  void RemoveHairFromList(const MagnetEntry& entry) { RemoveFirst(entry); }

 protected:
  using Magnet::Magnet;

  /// Whether a leaf that has come into the trigger is taken.
  virtual bool Takes(const engine::Object& /*leaf*/) const { return true; }

  engine::Ref<CollectLeavesBroomMover> _collectHairsBroomMover;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

/// On the broom: drags along the leaves that come near it, to sweep them into the bin.
class CollectLeavesBroomMagnet : public BroomCarriedMagnet {
 public:
  /// Leaves nearer than this are neither taken nor kept: they are already being swept.
  static constexpr float kNearest = 2;

  CollectLeavesBroomMagnet()
      : BroomCarriedMagnet({.force = 50, .innerRadius = .75f, .outerRadius = 1.9f, .attract = true, .enable = false}) {}

  /// Kept for the last leaves, which are swept as the others.
  void EmpowerMagnet() {}

 private:
  bool Takes(const engine::Object& leaf) const override;
  bool Visit(MagnetEntry& entry) override;
  void AfterPass() override;
  /// Takes again a leaf that came near, was let go and lies beyond reach once more, though it never left the trigger:
  /// else a leaf by an edge, where the head cannot get behind it, would be out of reach of the pull as well.
  void OnTriggerStay(engine::Collider& other) override;
};

/// Blows away the leaves in its trigger, and lets the broom sparkle while it does.
class LeafBlowerMagnet : public BroomCarriedMagnet {
 public:
  LeafBlowerMagnet()
      : BroomCarriedMagnet(
            {.force = 1500, .innerRadius = .75f, .outerRadius = 1.9f, .attract = false, .enable = false}) {}

 private:
  bool Visit(MagnetEntry& entry) override;
  void AfterPass() override;
};

}  // namespace CollectGarbage
