/*
 * Builds the tool box's tray out of UI objects and stores references to them in a `ToolSetUi`,
 * which later fills in icons and prices and switches the parts on and off. `BuildToolSetUi` runs
 * the steps in order: tray, tiles, tags, then the celebration clips. The tray starts hidden, and a
 * small component refits it whenever the screen is resized.
 */
#include "game/core/toolbox/tool_box_scene.h"

#include "art/ui/skin.h"
#include "engine/core/screen.h"

using namespace engine;
using namespace art;

namespace GameMechBehaviours::RewardedObject {
namespace {

constexpr Vec2 kTray{768, 240};
constexpr float kTrayGap = 22;  // above the banner
constexpr float kTallScreen = 1920;
constexpr float kLeastTrayScale = .8f;
constexpr Vec2 kTile{188, 176};
constexpr Vec2 kChosenTile{208, 200};
constexpr float kTileRadius = 46;
constexpr float kTilePitch = 243;
constexpr float kTagHeight = 54;
constexpr ui::Place kTagPlace{ui::kBottom, {0, -4}, {0, 0}};

void AddTile(Object& tray, int tool, ToolSetUi& view) {
  // Tool 1 sits in the middle: tools 0, 1 and 2 land at x = -243, 0 and 243.
  const Vec2 position(kTilePitch * static_cast<float>(tool - 1), 8);
  ui::Button& button = AddBareButton(tray, fmt::format("Tool{}", tool), {.position = position, .size = kTile});
  Object& body = BodyOf(button);
  ui::AddImage(body, "Face", CandySprite(candy::kCream, kTile, kTileRadius));
  view._selectionButtons[tool] = button;
  // The frame is 20 wider and 24 higher than the tile. It stays active, and `ToolSetUi::Show`
  // reveals or hides it by its colour alone.
  view._selectedFrameRenderers[tool] =
      ui::AddImage(body, "Chosen", CandySprite(candy::kGold, kChosenTile, kTileRadius + 6), {.position = {0, 6}});
  // The sprite stays null until `ToolSetUi::Initialize` supplies the tool's icon.
  view._iconImages[tool] = ui::AddImage(body, "Icon", nullptr, {.position = {0, 10}, .size = {176, 176}});
  view._iconImages[tool]->_keepsAspect = true;

  Object& tick = AddCandy(body, "Tick", candy::kGreen, {ui::kTopRight, {-8, 0}, {54, 54}});
  ui::AddImage(tick, "Mark", IconSprite(Icon::Check, 50, candy::kGreen.outline));
  tick.Add<Animator>().AddStartState("Pop", Clip(.25f).Scale(tick, {{0, 0}, {.25f, 1, Ease::OutBack}}))._isUnscaled =
      true;
  view._ticks[tool] = tick.SetActive(false);
}

/// Returns its text, whose parent is the whole tag.
ui::Text& AddPriceTag(Object& parent, std::string name, const Candy& candy) {
  Object& tag = AddCandy(parent, std::move(name), candy, {.size = {160, kTagHeight}});
  ui::AddImage(tag, "Coin", CoinSprite(kTagHeight - 4), {ui::kLeftEdge, {kTagHeight / 2, 0}});
  ui::TextStyle style = Headline(48, candy.outline);
  style.shrinksToFit = true;
  return ui::AddText(tag, "Price", "", style, {.position = {22, 2}, .size = {96, kTagHeight + 10}});
}

// Both price tags share one spot under a common parent. `Show` switches the parent with the lock
// status, while `SetPriceTagAvailable` picks which of the two children is active, so neither call
// has to know about the other.
void AddPriceTags(ToolSetUi& view) {
  Object& tags = ui::AddRect(BodyOf(*view._selectionButtons[kCoinTool]), "PriceTag", kTagPlace);
  view._tags[kCoinTool] = tags;
  view._coinItemPriceAvailable = AddPriceTag(tags, "Affordable", candy::kGreen);
  view._coinItemPriceLocked = AddPriceTag(tags, "TooDear", candy::kMuted);
  view._priceTagAvailable = view._coinItemPriceAvailable->GetObject().Parent();
  view._priceTagLocked = view._coinItemPriceLocked->GetObject().Parent();
}

void AddVideoTag(ToolSetUi& view) {
  ui::Place place = kTagPlace;
  place.size = {116, kTagHeight};
  Object& tag = AddCandy(BodyOf(*view._selectionButtons[kVideoTool]), "VideoTag", candy::kViolet, place);
  ui::AddImage(tag, "Icon", IconSprite(Icon::Video, 70, candy::kViolet.outline));
  view._tags[kVideoTool] = tag;
  // In each 3.2-second loop the tag rests for the first 2.2 seconds, then swells to 1.22 and
  // shakes. `Show` enables this animator only while the video tool is locked.
  view._rewardedAnimator = tag.Add<Animator>().AddStartState(
      "Beckon", Clip(3.2f)
                    .Loop()
                    .Scale(tag, {{2.2f, 1}, {2.4f, 1.22f, Ease::OutQuad}, {3.2f, 1, Ease::OutElastic}})
                    .Rotation(tag, {{2.3f, Vec3(0)}, {2.9f, {0, 0, 9}, Ease::Shake}, {2.9f, Vec3(0)}}));
}

/// The tile jumps, and stars fly out of it.
Clip Celebration(Object& tile) {
  constexpr int kStars = 8;
  constexpr float kSeconds = .7f;
  Clip clip(kSeconds);
  clip.Scale(tile, {{0, 1}, {.14f, 1.3f, Ease::OutQuad}, {kSeconds, 1, Ease::OutElastic}});
  for (int i = 0; i < kStars; ++i) {
    ui::Image& image = ui::AddImage(tile, "Star", IconSprite(Icon::Star, 64, candy::kGold.lip));
    image._color = candy::kGold.top;
    // Stars start inactive, and the clip turns them on for its .7 seconds only, so none shows on a
    // resting tile.
    Object& star = image.GetObject().SetActive(false);
    // The half step puts the stars between the axes: star 0 points at 22.5 degrees, star 1 at
    // 67.5. Even ones fly out to 220 and odd ones to 170.
    const Vec3 way(Polar(kTau * (static_cast<float>(i) + .5f) / kStars), 0);
    clip.Active(star, {{0, true}, {kSeconds, false}})
        .Position(star, {{0, way * 70.f}, {kSeconds, way * (i % 2 ? 170.f : 220.f), Ease::OutCubic}})
        .Scale(star, {{0, .3f}, {.2f, 1, Ease::OutQuad}, {kSeconds, 0, Ease::InQuad}});
  }
  return clip;
}

/// On a short screen the tray shrinks towards the banner, so that it hides less of the game.
class TrayFitter : public Component {
 public:
  void Fit() {
    // A height of 1920 or more gives scale 1, 1728 gives .9, and anything under 1536 stays at .8.
    const float scale = std::clamp(Screen::Height() / kTallScreen, kLeastTrayScale, 1.f);
    // Half the scaled height is part of the offset, 120 at full size and 96 at .8, so the gap
    // above the banner stays the same at every scale.
    GetObject().SetLocalScale(scale).SetLocalPosition({0, kBannerHeight + kTrayGap + kTray.y / 2 * scale, 0});
  }

 private:
  void OnCreate() override { Screen::Resized.Add(this, &TrayFitter::Fit); }
};

}  // namespace

ToolSetUi& BuildToolSetUi(Object& parent, ToolSetHandler& handler) {
  auto& view = parent.Add<ToolSetUi>();
  view._toolSetHandler = handler;
  // These two colours tint the gold frame: clear hides it on a tile that isn't chosen, white shows
  // it as drawn.
  view._regularColor = kClear;
  view._selectedColor = kWhite;

  Object& tray = AddTray(parent, "Tray", {ui::kBottom, {0, 0}, kTray});
  // `OnCreate` only subscribes to later resizes, so the first fit has to be made here.
  tray.Add<TrayFitter>().Fit();
  view._mainFrame = tray.SetActive(false);
  view._mainFrameGroup = tray.Add<ui::Group>();
  // The tiles come first, because the tags and the celebration clips below attach to the buttons
  // stored here.
  for (int tool = 0; tool < kToolCount; ++tool) AddTile(tray, tool, view);
  AddPriceTags(view);
  AddVideoTag(view);

  // The state names are the triggers that `BuyAnim` and `RewardedAnim` set, so a rename has to be
  // made in both places.
  view._buttonAnimators =
      tray.Add<Animator>()
          .AddTriggeredState("BuyPaid", Celebration(view._selectionButtons[kCoinTool]->GetObject()))
          .AddTriggeredState("GetRewarded", Celebration(view._selectionButtons[kVideoTool]->GetObject()));
  return view;
}

}  // namespace GameMechBehaviours::RewardedObject
