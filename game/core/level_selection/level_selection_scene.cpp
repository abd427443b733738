/*
 * Builds the level selection in code: its objects, sprites and animations, and the references that
 * its components expect from the scene. BuildLevelSelection creates the manager and the page
 * handler first, because the helpers called after them store what they build there. Thumbnails do
 * not exist yet at that point: BuildThumbnail is handed over as the template, and
 * LevelSelectionManager::Initialize uses it for each level. The animator states must carry the
 * names that the manager and the page handler play.
 */
#include "game/core/level_selection/level_selection_scene.h"

#include "art/ui/skin.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/core/level_selection/level_selection_handler.h"
#include "game/core/level_selection/level_thumbnails.h"
#include "game/screens/canvas_order.h"
#include "game/screens/hud/hud_layout.h"

using namespace engine;
using namespace com::zembrix::levelselection;

namespace {

constexpr Vec2 kPicture = LevelThumbnails::kSize;
constexpr float kFrameWidth = 12;
// The frame adds 12 on each side, so a card is 24 wider and higher than its picture.
const Vec2 kCard = kPicture + 2 * kFrameWidth;
constexpr int kColumns = 3;
constexpr float kHeaderHeight = 270;
constexpr float kFadeHeight = 56;
constexpr float kEnterSeconds = .3f;
constexpr float kExitSeconds = .2f;

constexpr Color kSky = Rgb(0x55C2FF);
constexpr Color kBoard = Rgb(0x3F6FE0);
constexpr Color kWell = Rgb(0x2F4DB8);
constexpr Color kLockedFrame = Rgb(0x5C8AF0);

/// White, to be tinted, with a lip and a shadow below.
ui::SpritePtr FrameSprite() {
  // The shadow lies 10 + 7 = 17 below the card, just inside the margin of 18. A deeper lip or
  // shadow needs a larger margin, or the sprite's edge cuts it off.
  constexpr float kLip = 10, kMargin = 18;
  // Static, so that all thumbnails share one sprite. Each tints it through its own image's colour,
  // which is why the face is white.
  static const ui::SpritePtr sprite = ui::MakeSprite(kCard + 2 * kMargin, [](Sketch& sketch) {
    constexpr float kRadius = LevelThumbnails::kCornerRadius + kFrameWidth;
    sketch.Box({kMargin, kMargin + kLip + 7}, kCard, kRadius).Fill(art::kNavy.WithAlpha(.28f));
    sketch.Box({kMargin, kMargin + kLip}, kCard, kRadius).Fill(Rgb(0xB4C4F2));
    sketch.Box({kMargin, kMargin}, kCard, kRadius).Fill(kWhite);
  });
  return sprite;
}

ui::SpritePtr WellSprite() {
  static const ui::SpritePtr sprite = ui::MakeSprite(kPicture, [](Sketch& sketch) {
    sketch.Box({0, 0}, kPicture, LevelThumbnails::kCornerRadius).Fill(Ink::Vertical(0, kPicture.y, kWell, kBoard));
    sketch.Clip();
    // Each entry is a centre x, a centre y and a radius. The clip set above keeps the circles
    // inside the rounded corners.
    for (const Vec3& bubble : {Vec3(44, 66, 26), Vec3(226, 104, 17), Vec3(208, 274, 38), Vec3(58, 252, 14)}) {
      sketch.Circle(bubble, bubble.z).Fill(kWhite.WithAlpha(.07f));
    }
  });
  return sprite;
}

ui::SpritePtr GradientSprite(Color top, Color bottom) {
  constexpr Vec2 kSize{8, 128};
  return ui::MakeSprite(kSize, [=](Sketch& sketch) { sketch.Flood(Ink::Vertical(0, kSize.y, top, bottom)); },
                        {2, 0, 2, 0});
}

// Cards pop in one after another, .03 seconds apart. Place 0 runs from 0 to .3 and place 5 from
// .15 to .45; from place 12 on all run from .36 to .66, so that a long list does not keep far
// cards waiting. On exit they shrink together.
void AnimateThumbnail(Object& card, int place) {
  constexpr int kStaggered = 12;  // about what one screen shows
  const float start = .03f * static_cast<float>(std::min(place, kStaggered));
  const float end = start + kEnterSeconds;
  auto& animator = card.Add<Animator>();
  animator._isUnscaled = true;
  animator.AddState(kThumbnailEnter, Clip(end).Scale(card, {{start, 0}, {end, 1, Ease::OutBack}}));
  animator.AddState(kThumbnailExit, Clip(kExitSeconds).Scale(card, {{0, 1}, {kExitSeconds, .6f, Ease::InBack}}));
}

// Builds one locked thumbnail under `root`. The card is a child of its own so that its scale can
// be animated while the grid places the root, and it must stay the first child, where
// PlayOnThumbnails looks for the animator.
LevelSelectionButton& BuildThumbnail(Object& root) {
  root.SetName(fmt::format("Thumbnail{}", root.SiblingIndex() + 1));
  auto& thumbnail = root.Add<LevelSelectionButton>();
  thumbnail._rectTransform = root.Add<ui::Rect>();
  Object& card = ui::AddRect(root, "Card");
  AnimateThumbnail(card, root.SiblingIndex());

  thumbnail._button = art::AddBareButton(card, root.Name() + "Button", {.size = kCard});
  // This flag is also what IsUnlocked reads, so it has to start false.
  thumbnail._button->_isInteractable = false;
  Object& body = art::BodyOf(*thumbnail._button);
  thumbnail._stroke = ui::AddImage(body, "Frame", FrameSprite());
  thumbnail._stroke->_color = kLockedFrame;
  // Stored for later: SetSprite gives the frame this colour on unlocking.
  thumbnail._strokeColor = kWhite;
  // The order of the children is the order of drawing. The picture comes after the well and the
  // lock and covers the well; until there is one, an unlocked card shows the empty well.
  ui::AddImage(body, "Well", WellSprite());
  ui::Image& lock = ui::AddImage(body, "Lock", art::IconSprite(art::Icon::Lock, 150), {.position = {0, 10}});
  lock._color = Rgb(0xBFD2FF);
  thumbnail._lock = lock.GetObject();
  thumbnail._image = ui::AddImage(body, "Picture", nullptr, {.size = kPicture});
  thumbnail._image->GetObject().SetActive(false);
  thumbnail._number = art::AddPill(body, "Number", art::candy::kViolet, {ui::kBottom, {0, 10}, {116, 64}}, "");
  // The text's parent is the pill, so hiding it hides the whole badge until SetNumber shows it.
  thumbnail._number->GetObject().Parent()->SetActive(false);
  return thumbnail;
}

// The button has its own canvas at the HUD's level, apart from the page, so it can be shown while
// the page is inactive.
void AddOpenButton(Object& parent, LevelSelectionManager& manager) {
  Object& canvas = parent.AddChild("LevelSelectionButtonCanvas");
  canvas.Add<ui::Canvas>(UI::canvas_order::kHud);
  ui::Button& button = art::AddIconButton(canvas, "LevelsButton", art::candy::kBlue,
                                          UI::hud_layout::kLevelSelectionButton, art::Icon::Grid);
  Object& icon = button.GetObject();
  Object& marker =
      art::AddCandy(art::BodyOf(button), "NewLevel", art::candy::kRed, {ui::kTopRight, {-10, -10}, {44, 44}});
  ui::AddText(marker, "Mark", "!", art::Headline(38, art::candy::kRed.outline));
  // Scale 0 hides the marker. UpdateLevelSelection sets it to 1 for a new level, and opening the
  // page sets it back.
  marker.SetLocalScale(0);

  auto& animator = icon.Add<Animator>();
  // After a rest of .6 seconds the icon swells to 1.2 at .8 and settles by 1.6, shaking from .7 to
  // 1.4. The second key at 1.4 returns the rotation to zero, so that no tilt remains.
  animator.AddState(kNewLevel, Clip(1.6f)
                                   .Scale(icon, {{.6f, 1}, {.8f, 1.2f, Ease::OutQuad}, {1.6f, 1, Ease::OutElastic}})
                                   .Rotation(icon, {{.7f, Vec3(0)}, {1.4f, {0, 0, 14}, Ease::Shake}, {1.4f, Vec3(0)}}));
  // The button may be hidden in mid-bounce.
  animator.AddStartState("Rest", Clip().Scale(icon, {{0, 1}}).Rotation(icon, {{0, Vec3(0)}}));
  // Stays hidden until SetActivateSelectionButton(true).
  icon.SetActive(false);

  manager._levelSelectionPageHandler->_openButton = button;
  manager._buttonIcon = icon;
  manager._indicatorTransform = marker;
  manager._iconAnimator = animator;
}

/// Returns the parent of the thumbnails.
Object& AddBoard(Object& page, LevelSelectionAnimHandler& graphics) {
  constexpr float kTaken = kHeaderHeight + art::kBannerHeight;
  // Leaves the header free above and the banner below. With a banner height of 130, the board
  // loses 400 in height and moves down by 70: its top edge drops by 200 + 70 = 270, and its bottom
  // edge rises by 200 - 70 = 130.
  const ui::Place board{ui::kStretch, {0, (art::kBannerHeight - kHeaderHeight) / 2}, {0, -kTaken}};
  graphics._dBg = ui::AddColor(page, "Backdrop", kBoard);
  // The backdrop catches touches that miss the page's own controls, so that they do not reach what
  // lies beneath.
  graphics._dBg->_takesTouches = true;

  ui::ScrollView& view = ui::AddScrollView(page, "Levels", board);
  graphics._scrollView = view.GetObject().Add<ui::TouchArea>();
  auto& grid = view._content->GetObject().Add<ui::Grid>();
  grid._cellSize = kCard;
  grid._spacing = {40, 62};
  grid._columns = kColumns;
  grid._padding = {.top = 84, .bottom = 90};
  // The content's height follows the rows: ten levels in three columns make four.
  grid._fitsContent = true;

  // Takes the same place as the scroll view and comes after it, so the fades lie over the cards at
  // the board's edges.
  Object& edges = ui::AddRect(page, "Edges", board);
  // The board's own colour at zero alpha, so that the fades change in opacity but not in hue.
  const Color clear = kBoard.WithAlpha(0);
  graphics._fadeTop = ui::AddImage(edges, "FadeTop", GradientSprite(kBoard, clear),
                                   {ui::kAlongTop, {0, 0}, {0, kFadeHeight}, {.5f, 1}});
  graphics._fadeBot = ui::AddImage(edges, "FadeBottom", GradientSprite(clear, kBoard),
                                   {ui::kAlongBottom, {0, 0}, {0, kFadeHeight}, {.5f, 0}});
  graphics._viewPort =
      ui::AddImage(page, "Header", GradientSprite(kSky, kBoard), {ui::kAlongTop, {0, 0}, {0, kHeaderHeight}, {.5f, 1}});
  return grid.GetObject();
}

// Page and title share one animator, and the clips also do the switching. The lambdas hold
// references to `graphics`, `group` and `page`, which must live as long as the animator; all of
// them belong to the page's object.
Animator& AnimatePage(Object& page, Object& title, LevelSelectionAnimHandler& graphics) {
  auto& group = page.Add<ui::Group>();
  auto& animator = page.Add<Animator>();
  animator._isUnscaled = true;
  // The page is opaque at .15 seconds, while the title goes on growing until .3.
  animator.AddState(kPageEnter, Clip(kEnterSeconds)
                                    .Field(group, &ui::Group::_alpha, {{0, 0}, {kEnterSeconds / 2, 1}})
                                    .Scale(title, {{0, .3f}, {kEnterSeconds, .8f, Ease::OutBack}})
                                    .Event(0, [&graphics, &group] {
                                      graphics.OnEnter();
                                      group._isInteractable = true;
                                    }));
  // Input is cut off at the start, so that a second tap during the fade chooses nothing. The page
  // is deactivated at the end, since doing it earlier would cut the fade short.
  animator.AddState(kPageExit, Clip(kExitSeconds)
                                   .Field(group, &ui::Group::_alpha, {{0, 1}, {kExitSeconds, 0, Ease::InQuad}})
                                   .Event(0, [&group] { group._isInteractable = false; })
                                   .Event(kExitSeconds, [&graphics, &page] {
                                     graphics.OnExit();
                                     page.SetActive(false);
                                   }));
  return animator;
}

void AddPage(Object& parent, LevelSelectionManager& manager) {
  // Created inactive, so the page stays out of sight until OpenLevelSelectionPage activates it.
  Object& page = parent.AddInactiveChild("LevelSelectionPage");
  page.Add<ui::Canvas>(UI::canvas_order::kLevelSelection);
  auto& graphics = page.Add<LevelSelectionAnimHandler>();
  manager._contentParent = AddBoard(page, graphics);
  // The ribbon's text is what comes back; its parent is taken so that the whole ribbon is scaled.
  Object& title = *art::AddRibbon(page, "Title", {ui::kTop, {0, -150}}, "Levels").GetObject().Parent();

  LevelSelectionPageHandler& handler = *manager._levelSelectionPageHandler;
  handler._levelSelectionPage = page;
  handler._closeButton =
      art::AddIconButton(page, "CloseLevelsButton", art::candy::kRed, {ui::kTopRight, {-84, -84}}, art::Icon::Close);
  handler._levelSelectionPageAnimator = AnimatePage(page, title, graphics);
}

void AddPhotographer(Object& parent, LevelSelectionManager& manager) {
  Object& object = parent.AddChild("Thumbnails");
  auto& thumbnails = object.Add<LevelThumbnails>();
  thumbnails._page = manager;
  thumbnails._camera = object.AddChild("Camera").Add<Camera>();
  // Disabled, because LevelThumbnails renders with it on demand and not in every frame.
  thumbnails._camera->SetEnabled(false);
  thumbnails._sun = object.AddChild("Sun").Add<Light>();
}

}  // namespace

void BuildLevelSelection(Object& sceneRoot, const std::vector<GameMechBehaviours::Level::LevelData>& levels) {
  Object& root = sceneRoot.AddChild("LevelSelection");
  auto& manager = root.Add<LevelSelectionManager>();
  // Records start with an ID and no sprite. LevelThumbnails later gives its pictures to the
  // thumbnails directly.
  for (const auto& level : levels) manager._levelSelectionSos.push_back({static_cast<int>(level.LevelID())});
  manager._buttonTemplate = BuildThumbnail;
  manager._canSelect = LevelSelectionHandler::CanSelect;
  // Must come before the helpers below, which write the buttons, page and animator into it.
  manager._levelSelectionPageHandler = root.Add<LevelSelectionPageHandler>();
  root.Add<LevelSelectionHandler>()._levelSelectionPageHandler = manager._levelSelectionPageHandler;
  AddOpenButton(root, manager);
  AddPage(root, manager);
  AddPhotographer(root, manager);
}
