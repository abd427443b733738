/*
 * Builds the key-slot overlay: a flat tray with three hollows, a lit key for each slot and the
 * single key that flies between places. The tray is modelled in screen units and scaled down as a
 * whole, while the other sizes are multiplied by `kUnit` one by one. Animators and particles run
 * unscaled, as the flight itself does, so they also play while game time stands still.
 */
#include "art/effects/effects.h"
#include "art/props/treasure.h"
#include "art/shapes/primitives.h"
#include "art/ui/motion.h"
#include "game/core/rewarded_keys_manager.h"
#include "game/screens/bubbles/overlay_stage.h"
#include "game/screens/hud/hud_layout.h"

namespace UI::overlay_stage {

using namespace engine;
using namespace art;
using namespace Overlays::Rect3DOverlayUIElements;

namespace {

constexpr float kSlotPitch = 76;
constexpr float kKeySize = 74 * kUnit;
constexpr Vec3 kKeyTilt{0, 0, 35};

/// Flat colours, to match the HUD whatever the level's light. In screen units.
Model Tray() {
  constexpr float kRim = 6;
  // The inner half-size; the white slab adds the rim back on each side, so the tray keeps its full
  // size.
  const Vec2 half = hud_layout::kKeySlotsTray / 2.f - kRim;
  // A smaller z is nearer the camera: the white slab at 70 lies behind the blue one at 60, and the
  // hollows at 40 are in front.
  Model tray = Painted(Slab(RoundedRectangle(half + kRim, half.y + kRim, 8), 1, .5f, 1), kWhite, At(0, 0, 70));
  tray.Add(Slab(RoundedRectangle(half, half.y, 8), 1, .5f, 1), kTrayBlue, At(0, 0, 60));
  const Model hollow = GoldenKey(true).Simplify(260);
  for (const float slot : {-1.f, 0.f, 1.f}) {
    // Dividing by `kUnit` turns the key's size back into screen units, 74, and .92 makes the
    // hollow about 68, a little smaller than the lit key that covers it. The tilt is the same for
    // both.
    tray.Add(hollow, kNavy, At(slot * kSlotPitch, 0, 40) * Turn(Euler(kKeyTilt)) * Size(kKeySize / kUnit * .92f));
  }
  return tray;
}

template <class Element>
Element& AddElement(Object& overlay, std::string name, float offset) {
  auto& element = overlay.AddChild(std::move(name)).Add<Element>();
  element.Anchor = {1, 1};
  // `offset` is in screen units and is added before the conversion.
  element.RectTransform = {(hud_layout::kKeySlots + Vec2(offset, 0)) * kUnit, Vec2(kKeySize)};
  return element;
}

Object& AddLitKey(Object& slot, const MeshPtr& key) {
  Object& lit = slot.AddInactiveChild("Lit");
  Object& model = AddProp(lit, "Key", key, {.glow = .1f}).SetLocalEulerAngles(kKeyTilt);
  // The landing is the start state, so switching the object on is enough and no trigger is needed.
  // The key settles from 1.6 times its size.
  AddUnscaledAnimator(lit).AddStartState(
      "Land", Clip(.7f).Scale(model, {{0, kKeySize * 1.6f}, {.7f, kKeySize, Ease::OutElastic}}));
  Particles& glints = AddBurst(lit, "Glints", ParticleSprite::Sparkle, 7);
  glints._shape.kind = EmitterShape::Kind::Circle;
  glints._shape.radius = kKeySize / 3;
  glints._lifetime = {.35f, .6f};
  glints._speed = {.2f, .4f};
  glints._size = {40 * kUnit, 70 * kUnit};
  glints._isUnscaled = true;
  return lit;
}

// The flight moves the outer object, while this clip scales and spins the model inside it, so the
// two do not overwrite each other. The model makes two full turns in 1.3 s, whatever the length of
// the flight.
Object& AddMovingKey(Object& overlay, const MeshPtr& key) {
  Object& moving = overlay.AddInactiveChild("MovingKey");
  Object& model = AddProp(moving, "Key", key, {.glow = .1f});
  AddUnscaledAnimator(moving).AddStartState(
      "Fly", Clip(1.3f)
                 .Scale(model, {{0, .15f}, {.3f, .22f, Ease::OutBack}, {.55f, .22f}, {1.1f, .12f, Ease::InQuad}})
                 .Rotation(model, {{0, {0, 0, 0}}, {1.3f, {0, 720, 0}, Ease::OutSine}}));
  Particles& trail = AddTwinkles(moving, 50 * kUnit);
  trail._size = {35 * kUnit, 80 * kUnit};
  trail._ratePerUnitMoved = 40;
  trail._colors = {kWhite, Rgb(0xFFE352)};
  trail._isEmissionOn = trail._isUnscaled = true;
  return moving;
}

}  // namespace

Overlays::KeySlotsRect3DOverlayUI& AddKeySlots(Object& stage, const MeshPtr& key) {
  Object& root = stage.AddInactiveChild("KeySlots");
  auto& overlay = root.Add<Overlays::KeySlotsRect3DOverlayUI>();
  overlay._type = Overlays::Enums::OverlayTypes::KeySlotsRect3DOverlayUI;
  Object& tray = AddElement<Rect3DOverlayUIElement>(root, "Tray", 0).GetObject();
  AddProp(tray, "Model", MakeMesh(Tray()), {.shading = Shading::Unlit}).SetLocalScale(kUnit);
  for (int i = 0; i < Managers::RewardedKeysManager::kKeysForChestRoom; ++i) {
    // For i = 0, 1, 2 the offsets are -76, 0 and 76, the same as the tray's hollows. The hollows
    // are fixed at three, so a different number of keys needs a change to the tray too.
    auto& slot = AddElement<KeySlotRect3DOverlayUIElement>(root, "Slot", static_cast<float>(i - 1) * kSlotPitch);
    slot._activeKey = AddLitKey(slot.GetObject(), key);
    slot._arc = .16f;
    // The order of adding is the slot index that `PlaceKey` takes, and the order in which held
    // keys are lit.
    overlay._keySlots.push_back(slot);
  }
  overlay._movingKey = AddMovingKey(root, key);
  return overlay;
}

}  // namespace UI::overlay_stage
