/*
 * Sizes and places child rectangles group by group, and fits text rectangles to their height.
 * ArrangeAll starts at the outermost groups and at texts outside any enabled group; from there
 * Arrange and Settle call each other down the tree. Within a group the order matters: size the
 * children, settle what lies under them, resize the group if asked, then place. Stack and Grid
 * supply the sizing, measuring and placing, and Put turns their offsets from the top left into
 * local positions.
 */
#include "engine/ui/layout.h"

#include "engine/ui/placement.h"
#include "engine/ui/roster.h"

namespace engine::ui {
namespace {

template <class T>
T* EnabledOn(const Object& object) {
  T* component = object.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

/// Settles the size of an object, and everything under it.
void Settle(const Object& object) {
  // Arrange settles the group's own children, so going on from here would lay them out twice.
  if (auto* layout = EnabledOn<Layout>(object)) return layout->Arrange();
  if (auto* fitter = EnabledOn<FitTextHeight>(object)) fitter->Fit();
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActive()) Settle(object.Child(i));
  }
}

/// Then that group settles it.
bool IsUnderLayout(const Component& component) {
  // Looks at every ancestor, not just the parent. A disabled group does not count, so what lies
  // under it is settled on its own.
  for (const Object* above = component.GetObject().Parent(); above; above = above->Parent()) {
    if (EnabledOn<Layout>(*above)) return true;
  }
  return false;
}

}  // namespace

Layout::Layout() { Roster<Layout>::Enrol(*this); }

void Layout::ArrangeAll() {
  for (FitTextHeight* fitter : Roster<FitTextHeight>::Running()) {
    if (!IsUnderLayout(*fitter)) fitter->Fit();
  }
  for (Layout* layout : Roster<Layout>::Running()) {
    if (!IsUnderLayout(*layout)) layout->Arrange();
  }
}

// Widths go down the tree and heights come back up, since wrapped text is as high as its width makes it.
void Layout::Arrange() {
  std::vector<Object*> active = GetObject().Children();
  std::erase_if(active, [](const Object* child) { return !child->IsActive(); });
  std::vector<Rect*> children;
  for (const Object* child : active) {
    // A child with its own Canvas takes its area from that canvas, so it is neither sized nor
    // placed here. It stays in `active`, so its contents are still settled.
    if (auto* rect = child->Get<Rect>(); rect && !child->Get<Canvas>()) children.push_back(rect);
  }
  SizeChildren(children, Room());
  for (const Object* child : active) Settle(*child);
  if (auto* rect = _fitsContent ? GetObject().Get<Rect>() : nullptr) {
    const Vec2 room = Room();
    const Vec2 needed = Measure(children, room);
    const Vec2 padding(_padding.left + _padding.right, _padding.top + _padding.bottom);
    // An axis that Measure left alone still equals the room, so adding the padding gives it back
    // its present length.
    if (needed != room) rect->Resize(needed + padding);
  }
  // Room is asked again because Resize may just have changed it.
  PlaceChildren(children, Room());
}

Vec2 Layout::Room() const {
  return Placement::Of(GetObject()).area.Size() - Vec2(_padding.left + _padding.right, _padding.top + _padding.bottom);
}

// The child keeps its anchor, so one that stretches with the group goes on doing so.
void Layout::Put(Rect& child, Vec2 offset, Vec2 room) const {
  // Offsets run down from the top but positions run up, hence the flip in y. In an unpadded 200 by
  // 300 group, a centred 50 by 40 child at offset 0 has its bottom left at (0, 260) and its anchor
  // at (100, 150), so its position is (-75, 130).
  const Vec2 whole = room + Vec2(_padding.left + _padding.right, _padding.top + _padding.bottom);
  const Vec2 size = child.Size();
  const Vec2 bottomLeft(_padding.left + offset.x, whole.y - _padding.top - offset.y - size.y);
  const Vec2 anchor = whole * glm::mix(child._anchor.min, child._anchor.max, child._pivot);
  child.GetObject().SetLocalPosition(Vec3(bottomLeft + size * child._pivot - anchor, 0));
}

void Stack::SizeChildren(std::span<Rect* const> children, Vec2 room) const {
  // Used as an index into Vec2: 1 is y, 0 is x.
  const int along = _isVertical;
  for (Rect* child : children) {
    child->_anchor.max[along] = child->_anchor.min[along];  // or its length and the group's would chase each other
    if (!_stretchesAcross) continue;
    child->_anchor.max = child->_anchor.min;
    child->_size[1 - along] = room[1 - along];
  }
}

Vec2 Stack::Measure(std::span<Rect* const> children, Vec2 room) const {
  const int along = _isVertical;
  // Starting one spacing short leaves gaps only between children: three of 100 with spacing 10
  // give -10 + 330 = 320.
  room[along] = children.empty() ? 0 : -_spacing;
  for (const Rect* child : children) room[along] += std::max(child->_size[along], 0.f) + _spacing;
  return room;
}

void Stack::PlaceChildren(std::span<Rect* const> children, Vec2 room) const {
  const int along = _isVertical;
  const int across = 1 - along;
  Vec2 offset;
  // The spare room is negative when the children overflow.
  offset[along] = (room[along] - Measure(children, room)[along]) * ShareOf(_along);
  for (Rect* child : children) {
    const Vec2 size = child->Size();
    offset[across] = (room[across] - size[across]) * ShareOf(_across);
    Put(*child, offset, room);
    offset[along] += size[along] + _spacing;
  }
}

void Grid::SizeChildren(std::span<Rect* const> children, Vec2) const {
  for (Rect* child : children) {
    child->_anchor.max = child->_anchor.min;
    child->_size = _cellSize;
  }
}

Vec2 Grid::Measure(std::span<Rect* const> children, Vec2 room) const {
  const float rows = std::ceil(static_cast<float>(children.size()) / std::max(_columns, 1));
  // Seven cells 100 high in three columns with spacing 10 take 3 rows, so 3 * 110 - 10 = 320.
  // Without children the sum would be minus one spacing, hence the floor at zero.
  return {room.x, std::max(rows * (_cellSize.y + _spacing.y) - _spacing.y, 0.f)};
}

void Grid::PlaceChildren(std::span<Rect* const> children, Vec2 room) const {
  const size_t columns = std::max(_columns, 1);
  const Vec2 pitch = _cellSize + _spacing;
  // Centres the full number of columns, so a short last row still starts at the left one.
  const Vec2 start((room.x - (columns * pitch.x - _spacing.x)) / 2, 0);
  for (size_t i = 0; i < children.size(); ++i) Put(*children[i], start + pitch * Vec2(i % columns, i / columns), room);
}

FitTextHeight::FitTextHeight() { Roster<FitTextHeight>::Enrol(*this); }

void FitTextHeight::Fit() {
  auto* rect = GetObject().Get<Rect>();
  const auto* text = GetObject().Get<Text>();
  if (!rect || !text) return;
  const float width = rect->Size().x;
  const float margin = rect->_size.x;
  rect->Resize({width, text->PreferredSize(width).y});
  // Resize writes both axes. Putting x back keeps the width as the scene set it, free of rounding
  // and of the clamp at zero in Size.
  rect->_size.x = margin;
}

}  // namespace engine::ui
