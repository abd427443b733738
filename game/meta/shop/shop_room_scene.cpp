/*
 * Assembles a shop room in two steps: BuildShopRoom makes an inactive root with its behaviour and
 * stores a callback, and Furnish, run through that callback, builds the contents. One list of
 * pieces drives it all, so the room's items, its cards and the mesh pairs share their indices. The
 * camera is fitted once the items exist, and the chest's labels and the cards' flights then use
 * its fitted pitch. An item and its card share the same two meshes, one as a model and one as a
 * picture.
 */
#include <array>

#include "art/effects/effects.h"
#include "art/props/treasure.h"
#include "art/ui/dialog.h"
#include "art/ui/tool_icon.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "game/meta/chest_room/chest_room_models.h"
#include "game/meta/chest_room/chest_room_scene.h"
#include "game/meta/shop/shop_canvas.h"
#include "game/meta/shop/shop_framing.h"
#include "game/meta/shop/shop_meta_camera.h"
#include "game/meta/shop/shop_meta_item_behaviour.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"
#include "game/meta/shop/shop_meta_ui_card_behaviour.h"
#include "game/meta/shop/shop_models.h"
#include "game/meta/shop/shop_money_text.h"
#include "game/meta/shop/shop_scene.h"
#include "game/screens/scene_helpers.h"

namespace ShopMeta {

using namespace engine;
using namespace art;

namespace {

/// The set is modelled a unit to the metre and shown a hundred times larger, the size that the camera's pan box
/// is given in.
constexpr float kRoomScale = 100;
/// Where the camera is placed before it is fitted to the shape of the screen; only its height stays.
constexpr Vec3 kCameraStart{-50, ShopMetaCamera::_yPos, -170};
// Only the pitch before fitting: code that needs the angle reads it back from the camera after
// FitCamera, not from here.
constexpr float kCameraPitch = 52;
constexpr float kCameraFieldOfView = 46;
/// Twice the distance to the ground over the screen's width: a finger's travel then pans the ground under it.
constexpr float kMovementDepth = 2 * 500.f / 1080;
/// A bought piece is looked at this high up, about its middle, so that it shows in the middle of the screen.
constexpr float kFlightLookHeight = 25;
// Narrower than the room's 46 degrees, so from the same distance a piece looks about 1.4 times as
// large.
constexpr float kFlightFieldOfView = 34;
constexpr ui::Place kTitlePlace{ui::kTop, {0, -330}, {900, 110}};
// The moment both evolve clips turn on: the shine starts, and the leap peaks or the epic form
// appears. In Evolve it has to stay between the keys at .3 and 1.1.
constexpr float kBurstTime = .55f;
/// The pieces are a little smaller than the set's scale makes them, so that the first view takes in a few.
constexpr float kPieceScale = .6f;

/// A piece of a room: its shape in both forms, where it stands, and what it costs.
struct Piece {
  std::string name;
  // Called twice for each piece, with the room's style and with its epic style, so it must take
  // all that differs from its argument.
  Model (*shape)(const RoomStyle&);
  Vec3 spot;
  Tier tier;
  int price;
  std::vector<Prerequisite> prerequisites;
  float height;  ///< Where the epic ornament goes.
};

// One condition in a list. Designated initialisers have to follow the order of the struct's
// fields, so Count stays before TierType.
std::vector<Prerequisite> Needs(Tier tier, int count) { return {{.Count = count, .TierType = tier}}; }

// The order is that of the cards and of the stepping stones. Each condition asks for no more of a
// tier than comes earlier in the list: the third piece needs two of Tier1, which are the first
// two, and the last needs two of Tier2, the third and fourth. Reordering the list or changing a
// tier can leave a card that cannot be unlocked.
std::vector<Piece> PiecesOf(bool heaven) {
  using enum Tier;
  const Vec3 spots[] = {{-.25f, 0, 1.45f}, {.5f, 0, 2.05f}, {-1, 0, 2.05f}, {.2f, 0, 2.75f}, {-.7f, 0, 2.8f}};
  if (heaven) {
    return {{"Fountain", Fountain, spots[0], Tier1, 100, {}, 1.1f},
            {"Gate", Gate, spots[1], Tier1, 250, Needs(Tier1, 1), 1.6f},
            {"StarTree", StarTree, spots[2], Tier2, 450, Needs(Tier1, 2), 1.5f},
            {"Rainbow", Rainbow, spots[3], Tier2, 800, Needs(Tier2, 1), .9f},
            {"Temple", Temple, spots[4], Tier3, 1400, Needs(Tier2, 2), 1.5f}};
  }
  return {{"Cauldron", Cauldron, spots[0], Tier1, 50, {}, .85f},
          {"Gate", Gate, spots[1], Tier1, 120, Needs(Tier1, 1), 1.6f},
          {"Fountain", Fountain, spots[2], Tier2, 250, Needs(Tier1, 2), 1.1f},
          {"Throne", Throne, spots[3], Tier2, 450, Needs(Tier2, 1), 1.7f},
          {"Temple", Temple, spots[4], Tier3, 800, Needs(Tier2, 2), 1.5f}};
}

/// From the camera's height and at its pitch, in degrees.
AnimationSequence FlightTo(Vec3 spot, float pitch) {
  const Vec3 world = spot * kRoomScale;
  // How far back along z a line of sight from kCameraStart.y, tipped down by `pitch`, meets
  // kFlightLookHeight over the spot. At 45 degrees it equals the difference in height; a flatter
  // pitch stands further off, and 0 would divide by zero.
  const float standOff = (kCameraStart.y - kFlightLookHeight) / std::tan(glm::radians(pitch));
  return {.GoToPosition = {world.x, kCameraStart.y - 300, world.z - standOff}, .FiledOfView = kFlightFieldOfView};
}

Skybox SkyOf(bool heaven) {
  if (heaven) return {.top = Rgb(0x9ED4FF), .bottom = Rgb(0xFFE3F1), .skyLight = {.66f, .66f, .86f}};
  return {
      .top = Rgb(0x1E0820), .bottom = Rgb(0xE0502A), .skyLight = {.42f, .24f, .36f}, .bounceLight = {.8f, .34f, .18f}};
}

void Light(ShopMetaMinigame& room, bool heaven) {
  Object& root = room.GetObject();
  room._customSkyBox = std::make_shared<Skybox>(SkyOf(heaven));
  // The type is qualified because a plain Light here names this function.
  engine::Light& sun = AddSun(root, {-50, 0, 250}, 520, {-.45f, .9f, -.5f});
  if (!heaven) sun._color = {1.1f, .56f, .34f};
  room._customSun = sun;
  room._useCustomShadowDistance = true;
  // In the enlarged size, so 16 of the set's own units.
  room._customShadowDistance = 1600;
}

ShopMetaCamera& AddRoomCamera(Object& root) {
  Object& object = root.AddChild("Camera", kCameraStart).SetLocalRotation(Euler(kCameraPitch, 0, 0));
  auto& camera = object.Add<Camera>();
  camera._fieldOfView = kCameraFieldOfView;
  camera._nearClip = 10;
  camera._farClip = 4000;
  // The camera draws this layer alone, which is why Furnish puts the set and the ambience on it;
  // an object left off it would not show.
  camera._cullingMask = MaskOf(kShopLayer);
  auto& shopCamera = object.Add<ShopMetaCamera>();
  shopCamera._movementDepth = kMovementDepth;
  return shopCamera;
}

/// A locked piece is a neat dome of puffs on its plinth, tied with a ribbon; every child blows away when it is for
/// sale, so the ribbon is a cloud too, drawn small to cancel the clouds' open scale.
void AddClouds(Object& item, const RoomStyle& style) {
  constexpr float kHeight = 1.05f, kPuff = .55f;
  Object& group = item.AddChild("Clouds");
  auto& clouds = group.Add<ShopMetaCloudParentBehaviour>();
  // Two meshes serve all eleven puffs, alternating by `kind`: seven in a low ring, three above
  // them turned by .5 radians, and one on top.
  const MeshPtr puff[] = {MakeMesh(CloudPuff(style, 1)), MakeMesh(CloudPuff(style, 2))};
  const auto addPuff = [&](Vec3 at, float size, int kind) {
    Object& cloud = group.AddChild("Cloud", at);
    // The size goes on an inner object, so the scale of the cloud itself stays free for the group
    // to drive.
    Object& shape = cloud.AddChild("Shape").SetLocalScale(size);
    AddModel(shape, "Puff", puff[kind % 2], {.shading = Shading::Foam})._castsShadow = false;
  };
  for (int i = 0; i < 7; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / 7;
    addPuff({.38f * std::cos(angle), .12f, .3f * std::sin(angle)}, kPuff, i);
  }
  for (int i = 0; i < 3; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / 3 + .5f;
    addPuff({.2f * std::cos(angle), .45f, .16f * std::sin(angle)}, kPuff, i + 1);
  }
  addPuff({0, .72f, 0}, kPuff * .9f, 0);
  Object& bow = group.AddChild("Ribbon");
  AddModel(bow.AddChild("Shape").SetLocalScale(1 / ShopMetaCloudParentBehaviour::kOpenScale), "Ribbon",
           MakeMesh(Ribbon(style, kHeight)))
      ._castsShadow = false;
  item.Get<ShopMetaItemBehaviour>()->_cloudParent = clouds;
}

// The bought piece crouches, leaps as the shine bursts, and springs back to rest by 1.1. The end
// event waits for the last frame, at 1.2. The lambda holds the item by reference, which works
// because the animator sits on the item's own object.
Clip Evolve(ShopMetaItemBehaviour& item, Object& normal, Object& shine) {
  const Vec3 rest(1), crouch(1.15f, .8f, 1.15f), leap(.9f, 1.25f, .9f);
  return Clip(1.2f)
      .Active(shine, {{0, false}, {kBurstTime, true}})
      .Scale3(normal, {{0, rest}, {.3f, crouch}, {kBurstTime, leap, Ease::OutQuad}, {1.1f, rest, Ease::OutElastic}})
      .Event(1.2f, [&item] { item.EvolveAnimEnd(); });
}

// The normal form spins once and shrinks to .3 while the epic one waits for kBurstTime to pop in.
// The clip does not switch either form on or off: it calls WaitForEvolve2Break at that same
// moment, so the event and the pop must keep one time.
Clip EvolveToEpic(ShopMetaItemBehaviour& item, Object& normal, Object& epic, Object& shine) {
  return Clip(1.5f)
      .Active(shine, {{0, false}, {kBurstTime, true}})
      .Rotation(normal, {{0, Vec3(0)}, {kBurstTime, {0, 360, 0}, Ease::InQuad}})
      .Scale(normal, {{0, 1}, {kBurstTime, .3f, Ease::InBack}})
      .Scale(epic, PopIn(kBurstTime, .6f))
      .Event(kBurstTime, [&item] { item.WaitForEvolve2Break(); })
      .Event(1.5f, [&item] { item.EvolveAnimEnd(); });
}

ShopMetaItemBehaviour& AddItem(Object& set, const Piece& piece, const RoomStyle& style, MeshPtr normalMesh,
                               MeshPtr epicMesh) {
  Object& root = set.AddChild(piece.name, piece.spot).SetLocalScale(kPieceScale);
  auto& item = root.Add<ShopMetaItemBehaviour>();
  item.Tier = piece.tier;
  Object& normal = root.AddInactiveChild("Normal");
  MeshRenderer& body = AddModel(normal, "Model", std::move(normalMesh));
  item._normalObject = normal;
  // The three material lists run in parallel, with one entry each for the single renderer.
  item._materialsToBeChanged = {body};
  // For sale but not yet bought: one cool statue colour in heaven, dark glowing rock in hell.
  item._lockedMaterials = {style.isHeaven ? Material{.color = Rgb(0xA9BCFF), .glow = .3f}
                                          : Material{.color = Rgb(0x8A5A5A), .glow = .12f}};
  item._unlockedMaterials = {{}};
  Object& epic = root.AddInactiveChild("Epic");
  AddModel(epic, "Model", std::move(epicMesh));
  Particles& glints = AddTwinkles(epic.AddChild("Glints", {0, piece.height * .6f, -.2f}), 60);
  glints._isEmissionOn = glints._isUnscaled = true;
  glints._rate = 4;
  if (!style.isHeaven) glints._colors = {Rgb(0xFFB21F)};
  item._epicObject = epic;
  Object& shine = AddCleanShine(root, {0, .5f, -.4f}, 70);
  // The animator that starts these bursts runs unscaled, so they have to as well to keep in step
  // with it.
  for (Particles* burst : shine.GetAllInChildren<Particles>()) burst->_isUnscaled = true;
  AddClouds(root, style);

  // Comes last because its clips refer to the children made above. The start clip is empty, so
  // nothing moves until a state is triggered by name.
  AddUnscaledAnimator(root)
      .AddStartState("Hidden", Clip())
      .AddTriggeredState("Enable", Clip(.6f).Scale(normal, PopIn(0, .5f)))
      .AddTriggeredState("Evolve1", Evolve(item, normal, shine))
      .AddTriggeredState("Evolve2", EvolveToEpic(item, normal, epic, shine));
  return item;
}

Model EpicOf(const Piece& piece, const RoomStyle& style) {
  const RoomStyle epic = EpicStyle(style);
  Model model = piece.shape(epic);
  model.Add(EpicOrnament(epic, piece.height));
  return model;
}

// The order follows the values of UICardState, which index this array; a new state needs a back at
// its own position. The size is that of the card in AddCard.
std::array<ui::SpritePtr, 4> CardBacks() {
  const Vec2 size{188, 292};
  return {CandySprite(candy::kMuted, size, 40), CandySprite(candy::kCream, size, 40),
          CandySprite(candy::kViolet, size, 40), CandySprite(candy::kGold, size, 40)};
}

// The width reaches 0 at .18, exactly when the event fires, so the card's picture can be swapped
// while it is edge-on and nobody sees the change.
Clip Flip(Object& card, Action atMidpoint) {
  return Clip(.36f)
      .Scale3(card, {{0, Vec3(1)}, {.18f, {0, 1.06f, 1}, Ease::InQuad}, {.36f, Vec3(1), Ease::OutBack}})
      .Event(.18f, std::move(atMidpoint));
}

/// The coin of heaven's money, or the gem of hell's.
ui::SpritePtr MoneySprite(bool heaven, float size) {
  // Made once, on the first call for either room, and shared after that. `size` reaches only the
  // coin; the gem is sized by the place it is drawn in.
  static const ui::SpritePtr gem = ToolIcon(MakeMesh(Gem({0xFF2E44, .95f})));
  return heaven ? CoinSprite(size) : gem;
}

ShopMetaUICardBehaviour& AddCard(Object& tray, int index, const Piece& piece, MeshPtr normal, MeshPtr epic,
                                 bool heaven) {
  // Centred for five cards: the indices 0 to 4 give x = -400 to 400, and a width of 188 leaves
  // gaps of 12.
  Object& object = ui::AddRect(tray, "Card" + piece.name,
                               {.position = {(static_cast<float>(index) - 2) * 200, 0}, .size = {188, 292}});
  auto& card = object.Add<ShopMetaUICardBehaviour>();
  card._sprites = CardBacks();
  card._bgImage = ui::AddImage(object, "Back", card._sprites[1], ui::kFill);
  // One pose for both pictures, so the piece does not seem to turn when the card changes to its
  // epic form.
  const Mat4 pose = TurnX(-22) * TurnY(24);
  card._normalObjectSprite = ToolIcon(std::move(normal), pose);
  card._epicObjectSprite = ToolIcon(std::move(epic), pose);
  card._objectImage =
      ui::AddImage(object, "Picture", card._normalObjectSprite, {.position = {0, 36}, .size = {170, 170}});
  card._lockedButton = ui::AddImage(object, "Lock", IconSprite(Icon::Lock, 120), {.position = {0, 10}}).GetObject();

  // Both buttons take this place and the tick is centred on it too, so the card has to show just
  // one of the three at a time.
  const ui::Place bottom{.position = {0, -100}, .size = {164, 74}};
  ui::Button& buy = AddButton(object, "Buy", candy::kGreen, bottom, std::to_string(piece.price));
  card._moneyButton = buy;
  card._priceButton = buy.GetObject();
  card._priceText = buy.GetObject().GetInChildren<ui::Text>();
  // Moved right to make room for the money's picture at the button's left edge.
  card._priceText->GetObject().SetLocalPosition({22, 0, 0});
  ui::AddImage(BodyOf(buy), "Money", MoneySprite(heaven, 58),
               {.anchor = ui::kLeftEdge, .position = {26, 0}, .size = Vec2(58)});
  ui::Button& video = AddButton(object, "Epic", candy::kGreen, bottom, Icon::Video, "Epic");
  card._rwButton = video;
  card._rewardedButton = video.GetObject();
  card._tickButton =
      ui::AddImage(object, "Tick", IconSprite(Icon::Check, 96, Rgb(0xB85A0A)), {.position = {0, -100}}).GetObject();

  card._price = piece.price;
  card._prerequisites = piece.prerequisites;
  AddUnscaledAnimator(object)
      .AddStartState("Still", Clip())
      .AddTriggeredState("Flip", Flip(object, [&card] { card.NormalFlipBreak(); }))
      .AddTriggeredState("EpicFlip1", Flip(object, [&card] { card.EpicFlip1Break(); }))
      .AddTriggeredState("EpicFlip2", Flip(object, [&card] { card.EpicFlip2Break(); }));
  return card;
}

/// Its texts and badge face a camera of that pitch.
void AddChest(ShopMetaMinigame& room, Object& set, bool heaven, float pitch) {
  using namespace GameMechBehaviours::MetaMiniGames;
  Object& root = set.AddChild("Chest", {-1.1f, 0, 1.3f}).SetLocalScale(.4f).SetLocalEulerAngles({0, -18, 0});
  root.Add<BoxCollider>(Vec3(1.3f, 1, .95f))._center = {0, .45f, 0};
  auto& chest = root.Add<ShopMetaRewardedChestBehaviour>();
  chest._isPrimaryScore = heaven;
  const ChestOpening::ChestModels models = ChestOpening::MakeChestModels(true);
  Object& body = AddModel(root, "Body", models.body).GetObject();
  // A child of the body, so it follows the squash, and placed at the hinge, so that the clip's
  // rotation swings it open about that edge.
  Object& lid = AddModel(body, "Lid", models.lid).GetObject().SetLocalPosition(ChestOpening::kHinge);
  Object& heap = ChestOpening::AddCoins(body, models);
  MeshRenderer& badge = AddModel(root, "Badge", ChestOpening::VideoBadge(), {.shading = Shading::Unlit});
  badge._castsShadow = false;
  Pulse(badge.GetObject().SetLocalPosition({0, .4f, -.7f}).SetLocalEulerAngles({pitch, 18, 0}), .12f);

  // The 18 degrees undo the chest's own turn of -18, which leaves only the pitch, the same as the
  // camera's. Both have to change together.
  const Quat facing = Euler(pitch, 18, 0);
  // High over the countdown, which goes on counting beside it.
  Object& amount = root.AddInactiveChild("Amount", {0, 2.5f, -.2f}).SetLocalRotation(facing);
  chest._moneyAmountText = amount.Add<ui::WorldText>();
  chest._moneyAmountText->_style = Headline(.5f);
  Object& timer = root.AddChild("Timer", {0, 1.2f, -.2f}).SetLocalRotation(facing);
  auto& countdown = timer.Add<GameMechBehaviours::MetaMiniGames::ShopMeta::ChestTimerBehaviour>();
  countdown.text = timer.AddChild("Text").Add<ui::WorldText>();
  countdown.text->_style = Headline(.36f);
  chest._chestTimerBehaviour = countdown;

  Object& fountain = root.AddInactiveChild("Coins", {0, .7f, -.1f});
  Particles& coins = AddBurst(fountain, "Coins", ParticleSprite::Coin, 24);
  coins.GetObject().SetLocalRotation(LookRotation({0, 1, -.25f}));
  // Speeds are in the enlarged size. Against the pull of 1000 the coins climb for .35 to .6
  // seconds, to about 60 to 180, and fall for the rest of their life.
  coins._speed = {350, 600};
  coins._acceleration = kUp * -1000.f;
  coins._size = {18, 28};
  coins._lifetime = {.8f, 1.1f};
  coins._isUnscaled = true;

  auto& detector = root.Add<Utilities::AnimEventTriggerDetector>();
  chest._animEventTriggerDetector = detector;
  const Vec3 rest(1), crouch(1.14f, .8f, 1.14f);
  // Closed keys all that opening changes, since the next visit starts from it: a room that closes takes the chest
  // back to its first state, not to how it was.
  const Clip closed = Clip(4)
                          .Loop()
                          .Active(timer, {{0, true}})
                          .Active(heap, {{0, false}})
                          .Active(badge.GetObject(), {{0, true}})
                          .Active(fountain, {{0, false}})
                          .Active(amount, {{0, false}})
                          .Rotation(lid, {{0, Vec3(0)}})
                          .Scale3(body, {{2, rest}, {2.1f, Lerp(rest, crouch, .6f)}, {2.6f, rest, Ease::OutElastic}});
  // The lid starts to swing at .4, as the crouch ends, and the heap, the spray and the amount
  // follow by .5. "Opened" is relayed at .6, well before the clip ends. Whatever is switched here
  // needs its opposite in `closed`.
  const Clip open = Clip(1.3f)
                        .Active(badge.GetObject(), {{0, false}})
                        .Scale3(body, {{.1f, rest}, {.4f, crouch}, {.5f, rest, Ease::OutBack}})
                        .Rotation(lid, {{.4f, Vec3(0)}, {.65f, {112, 0, 0}, Ease::OutBack}})
                        .Active(heap, {{.4f, true}})
                        .Active(fountain, {{.45f, true}})
                        .Active(amount, {{.5f, true}})
                        .Scale(amount, PopIn(.5f))
                        .Event(.6f, UI::Relay(detector, "Opened"));
  chest._animator = AddUnscaledAnimator(root).AddStartState("Closed", closed).AddTriggeredState("Open", open);
  room._chest = chest;
}

// Hangs from the root and not from the set, so it is sized in world units and its layer is set
// separately, on the object returned.
Object& AddAmbience(Object& root, bool heaven) {
  Object& air = root.AddChild("Air", {-50, 60, 260});
  if (heaven) {
    Particles& glints = AddTwinkles(air, 420);
    glints._rate = 14;
    glints._size = {8, 18};
    glints._isEmissionOn = glints._isUnscaled = true;
    return air;
  }
  // Embers rise from the whole floor: the box emits along its z, turned to point up.
  air.SetLocalPosition({-50, 0, 280}).SetLocalRotation(Euler(-90, 0, 0));
  Particles& embers = AddStream(air, "Embers", ParticleSprite::Glow, 70);
  // After the turn the box's second side lies along z, so it covers x from -550 to 450 and z from
  // -170 to 730. An ember rises between about 250 and 840 before it dies.
  embers._shape = {.kind = EmitterShape::Kind::Box, .size = {1000, 900, 1}};
  embers._speed = {40, 110};
  embers._acceleration = kUp * 50.f;
  embers._size = {5, 12};
  embers._lifetime = {2.5f, 4};
  embers._colors = {Rgb(0xFF8A24), Rgb(0xFF4F2E), Rgb(0xFFD226)};
  embers._isAdditive = true;
  embers._isEmissionOn = embers._isUnscaled = true;
  return air;
}

void AddWelcome(ShopCanvas& surface, Object& canvas, bool heaven) {
  Object& screen = ui::AddRect(canvas, "Welcome");
  auto& welcome = screen.Add<WelcomeScreen>();
  // Hung from the top, under the title, so that a short screen does not lay the ribbon over it.
  Object& content = ui::AddRect(screen, "Content", {.anchor = ui::kTop, .position = {0, -640}, .size = {1000, 400}});
  AddRibbon(content, "Ribbon", {.position = {0, 60}}, heaven ? "Welcome to Heaven!" : "Welcome to Hell!");
  ui::AddText(content, "Hint", "Buy a card to fill the room", Headline(60), {.position = {0, -120}, .size = {960, 90}});
  AddUnscaledAnimator(screen).AddStartState(
      "Show", Clip(3.4f).Scale(content, PopInAndOut(.2f, 3.3f)).Event(3.4f, [&welcome] { welcome.OnAnimCompleted(); }));
  // Starts switched off, so the clip does not play while the room is being built; the surface
  // holds the screen to show it.
  screen.SetActive(false);
  surface._welcomeScreen = welcome;
}

/// Under the HUD's coin counter, which counts heaven's money.
void AddHellMoney(Object& canvas) {
  const ui::Place place{ui::kTopRight, {-156, -222}, {224, 84}};
  Object& pill = AddCandy(canvas, "HellMoney", candy::kRed, place);
  // `_isPrimary` stays false, which selects the secondary score; the "0" below lasts only until
  // its first frame.
  auto& money = pill.Add<ShopMoneyText>();
  money._text =
      ui::AddText(pill, "Amount", "0", Headline(56, candy::kRed.outline), {.position = {24, 0}, .size = {150, 70}});
  ui::AddImage(pill, "Gem", MoneySprite(false, 96), {.anchor = ui::kLeftEdge, .position = {20, 4}, .size = {96, 96}});
}

// `pieces` and `meshes` must have the same length and order, as the loop reads both by one index
// and adds the cards in that order.
void AddInterface(ShopMetaMinigame& room, ShopMetaCamera& camera, const std::vector<Piece>& pieces,
                  const std::vector<std::pair<MeshPtr, MeshPtr>>& meshes, bool heaven) {
  Object& canvas = AddScreen(room.GetObject(), "Interface", UI::canvas_order::kMetaGame).SetActive(true);
  Object& area = ui::AddRect(canvas, "Surface");
  area.Add<ui::TouchArea>();
  auto& surface = area.Add<ShopCanvas>();
  surface._shopCamera = camera;
  surface._roomLayers = MaskOf(kShopLayer);
  room._canvas = surface;
  ui::AddText(canvas, "Title", heaven ? "Fill your Heaven!" : "Build your Hell!", Headline(84), kTitlePlace);

  if (!heaven) AddHellMoney(canvas);
  Object& tray = AddTray(canvas, "Cards", kCardsPlace);
  for (size_t i = 0; i < pieces.size(); ++i) {
    room._cards.push_back(AddCard(tray, static_cast<int>(i), pieces[i], meshes[i].first, meshes[i].second, heaven));
  }
  AddWelcome(surface, canvas, heaven);
}

void Furnish(ShopMetaMinigame& room, bool heaven) {
  Object& root = room.GetObject();
  const RoomStyle style = heaven ? HeavenStyle() : HellStyle();
  Light(room, heaven);
  ShopMetaCamera& camera = AddRoomCamera(root);
  room._shopMetaCamera = camera;

  Object& set = root.AddChild("Set").SetLocalScale(kRoomScale);
  // What lies flat casts no shadow worth its triangles: the ground, the lava, the stepping stones.
  AddModel(set, "Ground", Ground(style, {{-6, -2}, {5, 9}}), {.shading = Shading::Matte})._castsShadow = false;
  AddModel(set, "Scenery", Scenery(style))._castsShadow = false;
  if (!heaven) AddModel(set, "Lava", Lava(), {.shading = Shading::Unlit})._castsShadow = false;
  const std::vector<Piece> pieces = PiecesOf(heaven);
  Model plinths, stones;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Scaled like the item that stands on it, with the index as the seed, so no two plinths
    // repeat. All of them merge into one model.
    plinths.Add(Plinth(style, static_cast<int>(i)), At(pieces[i].spot) * Size(kPieceScale));
    if (i > 0) stones.Add(SteppingStones(style, pieces[i - 1].spot, pieces[i].spot));
  }
  AddModel(set, "Plinths", std::move(plinths));
  AddModel(set, "Stones", std::move(stones))._castsShadow = false;
  std::vector<Vec3> spots;
  for (const Piece& piece : pieces) spots.push_back(piece.spot);
  AddModel(set, "Dressing", Dressing(style, spots));
  std::vector<std::pair<MeshPtr, MeshPtr>> meshes;
  std::vector<Bounds> seen;
  for (const Piece& piece : pieces) {
    const MeshPtr normal = MakeMesh(piece.shape(style));
    const MeshPtr epic = MakeMesh(EpicOf(piece, style));
    meshes.emplace_back(normal, epic);
    ShopMetaItemBehaviour& item = AddItem(set, piece, style, normal, epic);
    room._items.push_back(item);
    // The box holds both forms, so the taller epic one fits the view as well. The world matrix
    // includes the scale of the set and of the piece, which puts the box in the camera's units.
    Bounds both = normal->GetBounds();
    both.Include(epic->GetBounds().min), both.Include(epic->GetBounds().max);
    seen.push_back(both.Transformed(item.GetObject().WorldMatrix()));
  }
  FitCamera(*camera.GetObject().Get<Camera>(), seen);  // before the camera takes it as its start
  // Fitting may change the angle, so it is read only now; the chest's labels and the flights would
  // otherwise be aimed by a stale pitch.
  const float pitch = camera.GetObject().LocalEulerAngles().x;
  AddChest(room, set, heaven, pitch);
  AddAmbience(root, heaven).SetLayerInChildren(kShopLayer);
  AddInterface(room, camera, pieces, meshes, heaven);
  for (size_t i = 0; i < pieces.size(); ++i) room._cards[i]->AnimationSequence = FlightTo(pieces[i].spot, pitch);
  // Has to come after the last child is added to the set, since this reaches only the objects that
  // exist by now.
  set.SetLayerInChildren(kShopLayer);
}

}  // namespace

// Creates just the root and its behaviour, so a room costs almost nothing until `_furnish` is
// called. The caller gets it inactive. The cast gives both sides of the conditional a common type,
// which references to two sibling classes lack.
ShopMetaMinigame& BuildShopRoom(Object& parent, bool heaven) {
  Object& root = parent.AddInactiveChild(heaven ? "HeavenShop" : "HellShop");
  ShopMetaMinigame& room =
      heaven ? static_cast<ShopMetaMinigame&>(root.Add<HeavenShopMetaMinigame>()) : root.Add<HellShopMetaMinigame>();
  // `heaven` is copied and the room is held by reference; the callback is stored in that same
  // room, so the reference lasts as long as it does.
  room._furnish = [&room, heaven] { Furnish(room, heaven); };
  return room;
}

}  // namespace ShopMeta
