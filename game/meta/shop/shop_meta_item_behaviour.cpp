/*
 * Turns a card's state into what stands in the room. `UpdateObject` shows the normal object, sends
 * the clouds off and fires the animator trigger for that state. The animator's events then lead
 * back in: `WaitForEvolve2Break` swaps in the epic object, and the end of the animation raises
 * `EvolveAnimComplete`, on which the room moves its purchase queue on.
 */
#include "game/meta/shop/shop_meta_item_behaviour.h"

#include "engine/core/random.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/meta/shop/shop_meta_ui_card_behaviour.h"
#include "game/meta/shop/shop_triggers.h"

namespace ShopMeta {

using namespace engine;

void ShopMetaCloudParentBehaviour::Initialize(bool startClosed) {
  _myClouds.clear();
  const float scale = startClosed ? 0 : kOpenScale;
  for (Object* cloud : GetObject().Children()) cloud->SetLocalScale(scale);
}

void ShopMetaCloudParentBehaviour::CloseClouds() {
  for (Object* cloud : GetObject().Children()) {
    const float seconds = Random().Range(.5f, 1.5f);
    _myClouds.emplace_back(tween::Scale(*cloud, Vec3(0), seconds).Ease(Ease::InBack).Unscaled().OwnedBy(*this));
  }
}

void ShopMetaCloudParentBehaviour::Close() {
  for (auto& cloud : _myClouds) cloud.Cancel(false);
}

void ShopMetaItemBehaviour::Initialize(ShopMetaUICardBehaviour& card, UICardState state) {
  _card = card;
  _animator = GetObject().Get<Animator>();
  _cloudParent->Initialize(state > UICardState::Locked);
  UpdateObject(state);
}

void ShopMetaItemBehaviour::UpdateObject(UICardState state) {
  // The cast goes by number, so `ObjectState` must keep the order of the card states.
  _ojectState = static_cast<ObjectState>(KnownState(state));
  _normalObject->SetActive(false);
  _epicObject->SetActive(false);
  switch (_ojectState) {
    case ObjectState::Unlocked:
      _cloudParent->CloseClouds();
      _normalObject->SetActive(true);
      StartRoutine(TriggerSoon(_animator, "Enable"));
      WearMaterials(_lockedMaterials);
      break;
    case ObjectState::Opened:
      _cloudParent->CloseClouds();
      _normalObject->SetActive(true);
      StartRoutine(TriggerSoon(_animator, "Evolve1"));
      WearMaterials(_unlockedMaterials);
      break;
    case ObjectState::Epic:
      _cloudParent->CloseClouds();
      // The epic state also starts with the normal object, which stays visible until
      // `WaitForEvolve2Break` swaps the two.
      _normalObject->SetActive(true);
      StartRoutine(TriggerSoon(_animator, "Evolve2"));
      break;
    case ObjectState::Locked:
      EvolveAnimComplete();
      break;
  }
}

void ShopMetaItemBehaviour::Close() { _cloudParent->Close(); }

void ShopMetaItemBehaviour::WaitForEvolve2Break() {
  _normalObject->SetActive(false);
  _epicObject->SetActive(true);
  Managers::VibrationManager::Vibrate(HapticType::Success);
}

void ShopMetaItemBehaviour::WearMaterials(const std::vector<Material>& materials) {
  // The shorter list sets the limit: with three renderers and two materials, the third renderer
  // keeps what it wears.
  for (size_t i = 0; i < _materialsToBeChanged.size() && i < materials.size(); ++i) {
    _materialsToBeChanged[i]->_material = materials[i];
  }
}

}  // namespace ShopMeta
