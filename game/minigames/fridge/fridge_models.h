// A fridge standing on the floor with its front at z = 0 and its inside toward +z, the food on its shelves, and the
// pedal bin beside it. Units are about a metre over two; the floor is at y = 0.
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::RefrigeratorCleaning_Minigame::RefrigeratorCleaning_Scripts {

inline constexpr float kFridgeHalfWidth = 1.2f;
inline constexpr float kFridgeDepth = 1.6f;
inline constexpr float kFreezerFloor = 3.25f;  ///< The divider's top, where the freezer's food stands.
inline constexpr float kFridgeTop = 4.5f;
inline constexpr float kShelves[] = {1.25f, 2.15f, kFreezerFloor};  ///< Heights that food stands on.
inline constexpr float kDoorOpenDegrees = 112;
inline constexpr float kBinRadius = .56f;
inline constexpr float kBinHeight = 1.15f;

/// The cabinet with its two compartments, glass shelves, crisper drawers and lamp.
art::Model FridgeBody(art::Paint shell, art::Paint liner, art::Paint trim);
/// A closed door from its hinge at the origin along +x, its outside toward -z; `height` from its foot at y = 0.
art::Model FridgeDoor(float height, art::Paint shell, art::Paint liner, art::Paint trim, int seed);

/// The bin's can and pedal about its axis, standing on y = 0, and its lid hinged at the back of the rim.
art::Model BinCan(art::Paint body, art::Paint trim);
art::Model BinLid(art::Paint body, art::Paint trim);

/// Food, each standing on y = 0 about the y axis, at most about .7 wide and tall.
enum class Dish {
  // Spoiled.
  MouldyCheese,
  RottenApple,
  SourMilk,
  OldFish,
  BlackBanana,
  // Fresh.
  Apple,
  Carrots,
  MilkBottle,
  Eggs,
  Melon,
  Broccoli,
  Juice,
  Cupcake,
};
art::Model DishModel(Dish dish);
/// The ring that circles spoiled food as a hint, in the xy plane.
art::Model HintRing(float radius);

}  // namespace MiniGame::RefrigeratorCleaning_Minigame::RefrigeratorCleaning_Scripts
