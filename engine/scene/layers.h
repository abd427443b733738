#pragma once

#include <cstdint>

namespace engine {

/// Every object is on one of 32 layers. Cameras, ray casts and the collision matrix select by them.
inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
/// Left out of picking and of queries that name no mask.
inline constexpr int kIgnoreRaycastLayer = 2;
/// The layer named "UI": 3D things that belong to the interface and not to the level.
inline constexpr int kUiLayer = 5;

using LayerMask = uint32_t;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ...);
}
constexpr bool Includes(LayerMask mask, int layer) { return (mask & MaskOf(layer)) != 0; }

inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr LayerMask kRaycastLayers = ~MaskOf(kIgnoreRaycastLayer);

}  // namespace engine
