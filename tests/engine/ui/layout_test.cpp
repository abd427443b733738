/*
 * Checks where rectangles, text lines and touches end up on the screen. Tests build nested
 * rectangles, run a frame where stacks must settle, and compare with positions worked out by hand
 * from anchors, padding and scale.
 */
#include "engine/ui/layout.h"

#include "engine/core/screen.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using namespace engine;
using namespace engine::ui;
using UiLayout = testing_support::UiTest;

TEST_F(UiLayout, AnchorsTurnsAndScalesComposeAndIgnoreWhatIsAboveTheCanvas) {
  // Its offset and scale must not reach the interface below the canvas.
  Object& world = Scene::Root().AddChild("World", {5, 6, 7}).SetLocalScale(3);
  Object& canvas = world.AddChild("Canvas", {1, 2, 3}).Add<Canvas>().GetObject();
  Object& panel = AddRect(canvas, "Panel", {kTopRight, {-300, -400}, {400, 200}});
  panel.SetLocalEulerAngles({0, 0, 90}).SetLocalScale(.5f);
  Rect& dot = *AddRect(panel, "Dot", {kRightEdge, {0, 0}, {20, 20}}).Get<Rect>();
  // The panel sits at (1080 - 300, 1920 - 400) = (780, 1520). The dot is 200 to its right, which
  // the turn makes upwards and the scale halves: 1520 + 100.
  EXPECT_LT(glm::distance(dot.ScreenPosition(), {780, 1620}), .01f);

  dot.SetScreenPosition({100, 200});
  EXPECT_LT(glm::distance(dot.ScreenPosition(), {100, 200}), .01f);

  canvas.Get<Canvas>()->_minHeight = 1920;
  Screen::FitToWindow({600, 800});
  // A window 800 high is raised to 1920, a factor of 2.4, so the width becomes 600 * 2.4 = 1440.
  EXPECT_LT(glm::distance(AddRect(canvas, "Whole").Get<Rect>()->Size(), {1440, 1920}), .01f);
}

TEST_F(UiLayout, TouchesRespectOrderClipsGroupsAndScale) {
  const Vec2 middle(540, 960);
  // Made before the floor's canvas, so it is the order of 5 that puts it in front.
  Object& front = AddCanvas(5);
  Object& floor = AddRect(AddCanvas(), "Floor").Add<TouchArea>().GetObject();
  Object& window = AddRect(front, "Window", {.size = {200, 200}}).Add<Clipper>().GetObject();
  Object& wide = AddRect(window, "Wide", {.size = {800, 100}}).Add<TouchArea>().GetObject();
  // Covers everything in front but has no touch area, so touches pass through it.
  AddColor(front, "Veil", kBlack.WithAlpha(.5f));
  EXPECT_EQ(System::HitTest(middle), &wide);
  // Still within the wide area, which reaches 400 from the middle, but outside the window that
  // clips it at 100.
  EXPECT_EQ(System::HitTest(middle + Vec2(200, 0)), &floor);

  wide.SetLocalScale(0);
  EXPECT_EQ(System::HitTest(middle), &floor);
  // Restored so that the next miss can only come from the group.
  wide.SetLocalScale(1);
  front.Add<Group>()._blocksTouches = false;
  EXPECT_EQ(System::HitTest(middle), &floor);
}

TEST_F(UiLayout, NestedStacksOfWrappedTextSettleInOneFrame) {
  ScrollView& view = AddScrollView(AddCanvas(), "List", {.size = {400, 300}});
  const auto stack = [](Object& object) -> Stack& {
    Stack& group = object.Add<Stack>();
    group._fitsContent = group._stretchesAcross = true;
    group._padding = {10, 10, 10, 10};
    return group;
  };
  Object& content = stack(view._content->GetObject()).GetObject();
  Object& inner = stack(AddRect(content, "Inner")).GetObject();
  Text& text = AddText(inner, "Text", "some words that cannot possibly fit on one line", {.wraps = true});
  text.GetObject().Add<FitTextHeight>();
  AddRect(content, "Hidden", {.size = {0, 999}}).SetActive(false);
  Rect& last = *AddRect(content, "Last", {.size = {0, 200}}).Get<Rect>();
  RunFrames();

  // The view's 400 less 10 of padding on both sides of both stacks leaves 360 for the text.
  const float height = text.PreferredSize(360).y;
  EXPECT_GT(height, 2 * text.PreferredSize().y);
  // The text, 20 of padding for each of the two stacks, and 200 for the last row; the inactive 999
  // does not count.
  EXPECT_NEAR(view._content->Size().y, height + 240, .01f);
  EXPECT_NEAR(last.ScreenArea().max.y, RectOf(text).ScreenArea().min.y - 10, .01f);
  // The view's left edge is at 540 - 200 = 340, plus 10 of padding.
  EXPECT_NEAR(last.ScreenArea().min.x, 350, .01f);
}

TEST_F(UiLayout, RichTextDropsOnlyTheTagsThatItKnows) {
  // Overlapping and unclosed tags still count as known; comparisons, unknown names, bad values and
  // an unfinished tag stay as written.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a<i>b</b>c</i><br><size=50%>d</size>", "abc\nd"},
      {"<color=#FF000080>a</color><color=red>é", "aé"},
      {"1 < 2 <vector<int>> <color=#12> <size=x> <b", "1 < 2 <vector<int>> <color=#12> <size=x> <b"}};
  for (const auto& [written, shown] : cases) EXPECT_EQ(Text(written).PlainText(), shown);
  // Kerning draws the pair closer than the two letters measured apart.
  EXPECT_LT(Text("AV").PreferredSize().x, Text("A").PreferredSize().x + Text("V").PreferredSize().x - .1f);
}

TEST_F(UiLayout, LinksAreFoundOnTheLineThatTheyWrappedTo) {
  const TextStyle style{.size = 50, .horizontal = Align::Start, .vertical = Align::Start, .wraps = true};
  const Text& text = AddText(AddCanvas(), "Text", "Please read <link=\"terms\">everything</link>", style,
                             {kBottomLeft, {0, 0}, {300, 200}, {0, 0}});
  // The box is 200 high and filled from the top, so y 110 is on the second line, where the link
  // wrapped to, and y 170 is on the first.
  EXPECT_EQ(text.LinkAt({100, 110}), "terms");
  EXPECT_EQ(text.LinkAt({100, 170}), std::nullopt);
  // On the link's line, but past the end of the word.
  EXPECT_EQ(text.LinkAt({290, 110}), std::nullopt);
}

}  // namespace
