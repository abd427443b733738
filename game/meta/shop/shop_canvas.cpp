/*
 * Casts a ray from each press into the room and gives the press either to the chest it hits or to
 * the shop camera, which also receives the drags and releases.
 */
#include "game/meta/shop/shop_canvas.h"

#include "engine/physics/physics.h"
#include "game/core/progress/game_data_manager.h"
#include "game/meta/shop/shop_meta_camera.h"
#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"

namespace ShopMeta {

using namespace engine;

void ShopCanvas::Initialize() {
  if (!Managers::GameDataManager::HeavenShopOpenedBefore()) _welcomeScreen->GetObject().SetActive(true);
}

void ShopCanvas::OnPointerDown(const Pointer& pointer) {
  if (!_camera) _camera = _shopCamera->GetCamera();
  const auto hit = Physics::Raycast(_camera->ScreenPointToRay(pointer.position), kInfinity, _roomLayers);
  auto* chest = hit ? hit->collider->GetObject().Get<ShopMetaRewardedChestBehaviour>() : nullptr;
  if (!chest) return _shopCamera->OnObjectSelected(pointer);
  // A press on the chest skips OnObjectSelected, so the camera lets go of its fingers before the
  // chest reacts.
  _shopCamera->ReleaseAllFingers();
  chest->OnClick();
}

void ShopCanvas::OnDrag(const Pointer& pointer) { _shopCamera->OnObjectDragged(pointer); }

void ShopCanvas::OnPointerUp(const Pointer& pointer) { _shopCamera->OnObjectReleased(pointer); }

}  // namespace ShopMeta
