// A room object: what a card shows in 3D. Hidden under clouds while its card is locked, revealed with a locked look
// when the card is for sale, evolved to its bought look, and once more to its epic form.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/utilities/tween_wrapper.h"
#include "game/meta/shop/shop_types.h"

namespace ShopMeta {

class ShopMetaUICardBehaviour;

/// A card's state as its object reads it: `Opened` is a card bought once, `Epic` a complete one.
enum class ObjectState { Locked, Unlocked, Opened, Epic };

/// The clouds over a room object are its children.
class ShopMetaCloudParentBehaviour : public engine::Component {
 public:
  static constexpr float kOpenScale = 5.5f;

  /// Closed clouds have blown away already.
  void Initialize(bool startClosed);
  /// Blows them away, each at its own pace.
  void CloseClouds();
  /// Stops them where they are.
  void Close();

 private:
  std::vector<Utilities::TweenWrapper> _myClouds;
};

/// Its animator, on its own object, has the states "Enable", "Evolve1" and "Evolve2"; the last two end with the event
/// `EvolveAnimEnd`, and "Evolve2" calls `WaitForEvolve2Break` where the epic form takes over.
class ShopMetaItemBehaviour : public engine::Component {
 public:
  // Set by the scene.
  ShopMeta::Tier Tier = Tier::Tier1;
  engine::Ref<engine::Object> _normalObject;
  engine::Ref<engine::Object> _epicObject;
  /// Parallel lists: renderer i wears material i of the list for the state.
  std::vector<engine::Ref<engine::MeshRenderer>> _materialsToBeChanged;
  std::vector<engine::Material> _lockedMaterials;
  std::vector<engine::Material> _unlockedMaterials;
  engine::Ref<ShopMetaCloudParentBehaviour> _cloudParent;

  /// A reveal or an evolution has ended; at once for a locked object.
  engine::Event<> EvolveAnimComplete;

  void Initialize(ShopMetaUICardBehaviour& card, UICardState state);
  /// Shows the state, animating into it.
  void UpdateObject(UICardState state);
  void Close();

  // Animation events.
  void WaitForEvolve2Break();
  void EvolveAnimEnd() { EvolveAnimComplete(); }

  ObjectState State() const { return _ojectState; }

 private:
  void WearMaterials(const std::vector<engine::Material>& materials);

  ObjectState _ojectState = ObjectState::Locked;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<ShopMetaUICardBehaviour> _card;
};

}  // namespace ShopMeta
