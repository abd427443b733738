/*
 * Builds the chest room under an inactive root and ties it to the manager through two hooks. One
 * puts off the camera, sun, models, chests, keys and buttons until the first visit; the other
 * sends a spent key flying. From then on the manager sets triggers and the clips built here do the
 * rest, including the event that pays the player. Clips, key flight and particles run unscaled,
 * since game time stands still during a visit.
 */
#include "game/meta/chest_room/chest_room_scene.h"

#include "art/effects/effects.h"
#include "art/props/treasure.h"
#include "art/sets/patterns.h"
#include "engine/physics/collider.h"
#include "game/core/rewarded_keys_manager.h"
#include "game/meta/chest_room/chest_room_models.h"
#include "game/screens/scene_helpers.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

using namespace engine;
using namespace art;
using Room = ChestOpeningMetaMiniGameManager;

Object& AddCoins(Object& body, const ChestModels& models) {
  MeshRenderer& coins = AddModel(body, "Coins", models.coins);
  coins._castsShadow = false;
  return coins.GetObject().SetActive(false);
}

namespace {

/// Out of sight of the level, which stays where it is during a visit.
constexpr Vec3 kRoomPosition{300, 0, 0};
constexpr int kChestsPerStep = 3;
constexpr float kChestPitch = 1.45f;
constexpr float kKeyFlightSeconds = .35f;
// Later than kKeyFlightSeconds, so the key has landed for .15 s before the lid flies up.
constexpr float kBurstTime = .5f;
/// Thrown back past upright, so that an open lid lies low and leaves the chests on the step behind in sight.
constexpr float kLidOpenDegrees = 172;

/// Coins and light that leap from a chest as its lid flies up.
Object& AddFountain(Object& chest) {
  Object& fountain = chest.AddInactiveChild("Fountain", {0, .6f, -.1f});
  Particles& coins = AddBurst(fountain, "Coins", ParticleSprite::Coin, 20);
  coins.GetObject().SetLocalRotation(LookRotation({0, 1, -.25f}));
  coins._shape = {.radius = .2f, .angle = 26};
  coins._speed = {3.5f, 6.5f};
  // Against this pull, coins leaving at 3.5 to 6.5 would climb about .6 to 1.9 if it weren't for
  // the drag.
  coins._acceleration = kUp * -11.f;
  coins._drag = .4f;
  coins._size = {.2f, .32f};
  coins._lifetime = {.8f, 1.1f};
  coins._flutter = {1, 2.5f};
  Particles& flash = AddBurst(fountain, "Flash", ParticleSprite::Glow, 1);
  flash.GetObject().SetLocalPosition({0, .35f, -.8f});
  flash._speed = 0;
  flash._size = 2.2f;
  flash._lifetime = .35f;
  flash._colors = {Rgb(0xFFF0A0, .85f)};
  Particles& glints = AddTwinkles(fountain, .45f);
  glints.GetObject().SetLocalPosition({0, .2f, -.3f});
  glints._size = {.2f, .4f};
  glints._rate = 3;
  glints._isEmissionOn = true;
  coins._isUnscaled = flash._isUnscaled = glints._isUnscaled = true;
  return fountain;
}

/// `sign` is what marks the chest while it is closed. Closed chests hop now and then, each at its own `hopTime`.
void DressChest(BaseChestBehaviour& chest, const ChestModels& models, Object& sign, float hopTime) {
  Object& root = chest.GetObject();
  root.Add<BoxCollider>(Vec3(1.2f, .9f, .85f))._center = {0, .42f, 0};
  Object& body = AddModel(root, "Body", models.body).GetObject();
  // A child of the body, so it squashes and shakes with it; amount and fountain hang on the root
  // and keep their shape.
  Object& lid = AddModel(body, "Lid", models.lid).GetObject().SetLocalPosition(kHinge);
  Object& coins = AddCoins(body, models);
  Object& fountain = AddFountain(root);
  // High on the front, above the coins.
  Object& amount = root.AddChild("Amount", {0, .66f, -.74f}).SetLocalRotation(kRoomView.Rotation());
  chest._moneyAmountText = amount.Add<ui::WorldText>();
  chest._moneyAmountText->_style = Headline(.42f);
  // Carries the open clip's event to the listener added in BaseChestBehaviour::OnCreate, which
  // pays.
  auto& detector = root.Add<Utilities::AnimEventTriggerDetector>();
  chest._animEventTriggerDetector = detector;

  const Vec3 rest(1), crouch(1.14f, .8f, 1.14f), leap(.92f, 1.2f, .92f);
  // The tracks at 0 put back what the open clip changes, so that the chest looks closed again. A
  // hop takes .6 s of the 5 s loop, so hopTime must not exceed 4.4; the last chest, with i = 8,
  // hops from 4 to 4.6.
  const Clip closed =
      Clip(5)
          .Loop()
          .Active(fountain, {{0, false}})
          .Active(amount, {{0, false}})
          .Active(coins, {{0, false}})
          .Active(sign, {{0, true}})
          .Rotation(lid, {{0, Vec3(0)}})
          .Rotation(body, {{0, Vec3(0)}})
          .Scale3(body,
                  {{hopTime, rest}, {hopTime + .1f, Lerp(rest, crouch, .6f)}, {hopTime + .6f, rest, Ease::OutElastic}});
  // The body trembles from .1, crouches at .5 and leaps by .6, while the lid swings from .5 to
  // .75. The second rotation key at kBurstTime ends the shake with a level body. "Opened" comes at
  // .65, so the money is paid shortly before the lid has settled.
  const Clip open =
      Clip(1.3f)
          .Active(sign, {{0, false}})
          .Rotation(body, {{.1f, Vec3(0)}, {kBurstTime, {0, 0, 7}, Ease::Shake}, {kBurstTime, Vec3(0)}})
          .Scale3(body, {{.2f, rest}, {kBurstTime, crouch}, {kBurstTime + .1f, leap}, {1.3f, rest, Ease::OutElastic}})
          .Rotation(lid, {{kBurstTime, Vec3(0)}, {kBurstTime + .25f, {kLidOpenDegrees, 0, 0}, Ease::OutBack}})
          .Active(coins, {{kBurstTime, true}})
          .Active(fountain, {{kBurstTime, true}})
          .Active(amount, {{kBurstTime, true}})
          .Scale(amount, PopIn(kBurstTime + .1f))
          .Event(kBurstTime + .15f, UI::Relay(detector, "Opened"));
  chest._animator = AddUnscaledAnimator(root).AddStartState("Closed", closed).AddTriggeredState("Open", open);
}

void AddMegaChest(Room& room) {
  auto& chest = room.GetObject().AddChild("MegaChest").SetLocalScale(1.15f).Add<RewardedChestBehaviour>();
  Object& sign = chest.GetObject().AddChild("Sign", {0, .45f, -.55f});
  MeshRenderer& badge = AddModel(sign, "Badge", VideoBadge(), {.shading = Shading::Unlit});
  badge._castsShadow = false;
  Pulse(badge.GetObject().SetLocalPosition({0, -.25f, -.08f}).SetLocalRotation(kRoomView.Rotation()), .12f);
  Particles& glints = AddTwinkles(sign, .6f);
  glints._rate = 5;
  glints._size = {.2f, .42f};
  glints._isEmissionOn = glints._isUnscaled = true;
  DressChest(chest, MakeChestModels(true), sign, 0);
  room._chests.push_back(chest);
}

void AddChests(Room& room) {
  Object& root = room.GetObject();
  const ChestModels models = MakeChestModels(false);
  AddMegaChest(room);
  for (int i = 0; i < kStepCount * kChestsPerStep; ++i) {
    // For example, i = 5 gives column 2 and step 1: x = 1.45, y = 1.17, z = 1.5 - .2 = 1.3.
    const float x = static_cast<float>(i % kChestsPerStep - 1) * kChestPitch;
    room._chestParents.push_back(root.AddChild("Slot", StepTop(i / kChestsPerStep) + Vec3(x, 0, -.2f)));
    // Its slot is already made, so nine slots face nine chests and FillRandom leaves none out.
    if (i == 0) continue;  // the mega chest makes up the number
    auto& chest = root.AddChild("Chest").SetLocalScale(1.05f).Add<ChestBehaviour>();
    // An empty sign, since the clips switch one on and off on plain chests too.
    DressChest(chest, models, chest.GetObject().AddChild("Sign"), static_cast<float>(i) * .5f);
    room._chests.push_back(chest);
  }
}

void AddKeys(Room& room) {
  const MeshPtr mesh = MakeMesh(GoldenKey());
  for (int i = 0; i < Managers::RewardedKeysManager::kKeysForChestRoom; ++i) {
    // Subtracting 1 centres a row of three over the pillows, which are also .8 apart.
    const Vec3 home = CushionSpot() + Vec3(static_cast<float>(i - 1) * .8f, .85f, 0);
    Object& root = room.GetObject().AddChild("Key", home);
    // Three nested objects, one for each motion: the root flies, this one is scaled and turned by
    // the clips, and the model hovers. On a single object they would overwrite one another.
    Object& size = root.AddChild("Size");
    MeshRenderer& model = AddModel(size, "Model", mesh);
    model._castsShadow = false;
    Hover(model.GetObject().SetLocalScale(.85f).SetLocalEulerAngles({15, 0, 18}), .04f, {0, 28, 0}, 2.2f + .2f * i);

    // The flight is cancelled before the key goes home; otherwise a tween still running would
    // carry it off again.
    const Clip appear = Clip(.8f).Scale(size, PopIn(.1f * i)).Rotation(size, {{0, Vec3(0)}}).Event(0, [&root, home] {
      tween::CancelAll(root);
      root.SetLocalPosition(home);
    });
    // The key makes a full turn as it flies, then shrinks to nothing between .35 and .5, gone as
    // the lid bursts open.
    const Clip use = Clip(kBurstTime)
                         .Rotation(size, {{0, Vec3(0)}, {kKeyFlightSeconds, {-70, 0, 360}, Ease::OutQuad}})
                         .Scale(size, {{0, 1}, {kKeyFlightSeconds, .8f}, {kBurstTime, 0, Ease::InQuad}});
    auto& key = root.Add<KeyBehaviour>();
    key._animator = AddUnscaledAnimator(root)
                        .AddStartState("Appear", appear)
                        .AddTriggeredState("Use", use)
                        .OnTrigger("Reset", "", "Appear");
    room._keyBehaviours.push_back(key);
  }
}

void FlyKeyToChest(KeyBehaviour& key, ChestBehaviour& chest) {
  Object& flier = key.GetObject();
  // Both ends are fixed at the start, in world space. The lift 5 * p * (1 - p) is 0 at either end
  // and 1.25 half way, which makes the arc.
  const auto fly = [&flier, from = flier.Position(), to = chest.GetObject().ToWorld({0, .38f, -.6f})](float progress) {
    flier.SetPosition(Lerp(from, to, progress) + kUp * 5.f * progress * (1 - progress));
  };
  tween::Value(flier, 0.f, 1.f, kKeyFlightSeconds, fly).Ease(Ease::OutSine).Unscaled();
}

void AddInterface(Room& room) {
  Object& canvas = AddScreen(room.GetObject(), "Interface", UI::canvas_order::kMetaGame).SetActive(true);
  Pulse(ui::AddText(canvas, "Title", "Pick a chest!", Headline(92), {.anchor = ui::kTop, .position = {0, -246}})
            .GetObject(),
        .04f, 1.6f);
  room._watchRewardedButton =
      AddVideoButton(canvas, "MoreKeys", {.anchor = ui::kBottom, .position = {0, kBannerHeight + 235}}, "+3 Keys");
  room._noThanksButton = AddNoThanksButton(canvas, {.anchor = ui::kBottom, .position = {0, kBannerHeight + 64}});
  Object& decline = room._noThanksButton->GetObject();
  AddUnscaledAnimator(decline).AddStartState("Appear", Clip(.7f).Scale(decline, PopIn(.3f)));
}

void Furnish(Room& room) {
  Object& root = room.GetObject();
  AddCamera(root, kRoomView);
  room._customSun = AddSun(root, {0, 1, .3f}, 5.5f, {-.45f, .85f, -.7f});
  room._customSkyBox = WarmSky();

  RoomModels models = MakeRoomModels();
  AddBackdrop(root, "Floor", std::move(models.floor), TilePattern(Rgb(0xF3E6FF), Rgb(0xB79BF7), Rgb(0xCDB6FF)));
  AddBackdrop(root, "Wall", std::move(models.wall), StripePattern(Rgb(0x7448E0), Rgb(0x8760EE)));
  AddModel(root, "Cloth", std::move(models.cloth), {.shading = Shading::Fabric});
  AddModel(root, "Furniture", std::move(models.furniture));
  AddModel(root, "Hoard", std::move(models.hoard))._castsShadow = false;
  AddChests(room);
  AddKeys(room);
  AddInterface(room);
  // Everything above is placed relative to the root and comes along with it.
  root.SetLocalPosition(kRoomPosition);
}

}  // namespace

Room& BuildChestRoom(Object& sceneRoot) {
  // Has to start inactive: Room::OnCreate uses buttons that exist only after Furnish, and Open
  // furnishes before it activates the room.
  auto& room = sceneRoot.AddInactiveChild("ChestRoom").Add<Room>();
  room._furnish = [&room] { Furnish(room); };
  room.KeySpent.Add(&room, &FlyKeyToChest);
  return room;
}

}  // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
