/*
 * Shows a long log through a small set of row objects that are moved and refilled as the list
 * scrolls. A change in the log count or the scroll offset leads to UpdateScroll, which works out
 * the index range to keep; CheckBottomWise and CheckTopWise then park rows outside it and fetch
 * rows for new indices. Both checks rely on _visibleLogs staying in rising index order. A tap goes
 * from the row through the shared LogItemClicked event to ShowDetail.
 */
#include "debug/views/logs_panel.h"

#include <cmath>

#include "debug/views/console_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace com::Zembrix::InGameConsole::ViewElements {

using namespace engine;
using namespace engine::ui;

namespace {

constexpr Color kPanelColor{0, 0, 0, .87f};
constexpr float kRowTextSize = 32;
constexpr float kDetailTextSize = 75;
constexpr float kTraceTextSize = 32;
constexpr float kDetailMargin = 25;
constexpr float kTextInset = 12;  // keeps a row's text off the screen's edge

float U(float consoleUnits) { return consoleUnits * ConsoleUnit(); }

int CeilDiv(float numerator, float denominator) { return static_cast<int>(std::ceil(numerator / denominator)); }

// Throws for a type beyond the five mapped colours, so a new LogType needs an entry there too.
Color ColorOf(LogType type) { return InGameConsoleLogsPanel::_colorMapping.at(static_cast<size_t>(type)); }

ScrollView& AddArea(Object& panel, std::string name, Anchor anchor) {
  ScrollView& view = AddScrollView(panel, std::move(name), {anchor, {0, 0}, {0, 0}});
  view.GetObject().Add<Clipper>();
  return view;
}

}  // namespace

void InGameConsoleLogItemBehaviour::OnClick() { InGameConsoleLogItem::LogItemClicked(_log); }

InGameConsoleLogItem::InGameConsoleLogItem(Object& parent) {
  Object& row = AddRect(parent, "~LogItem", {kAlongTop, {0, 0}, {0, U(LOG_ITEM_HEIGHT)}, {.5f, 1}});
  auto& behaviour = row.Add<InGameConsoleLogItemBehaviour>();
  behaviour.RectTransform = row.Get<Rect>();
  behaviour.BackgroundImage = AddColor(row, "~LogItemBG", _bgColorEven);
  const TextStyle style{.size = U(kRowTextSize), .horizontal = Align::Start, .shrinksToFit = false};
  Text& text = AddText(row, "~LogItemText", "", style, {kStretch, {U(kTextInset) / 2, 0}, {-U(kTextInset), 0}});
  text._isRich = false;
  behaviour.LogText = text;
  row.SetActive(false);
  _behaviour = behaviour;
}

// Index 3 puts the row 126 console units below the content's top. The background follows the
// index, not the row object, so the stripes still alternate after rows are recycled.
void InGameConsoleLogItem::SetLogIndex(int index) {
  CurrentLogIndex = index;
  _behaviour->GetObject().SetLocalPosition({0, -U(LOG_ITEM_HEIGHT) * static_cast<float>(index), 0});
  _behaviour->RectTransform->_size = {0, U(LOG_ITEM_HEIGHT)};
  _behaviour->BackgroundImage->_color = index % 2 ? _bgColorOdd : _bgColorEven;
}

// Sets the colour and the markup flag on each call, because a recycled row still carries those of
// its previous entry.
void InGameConsoleLogItem::SetLog(const LogEntryPtr& entry, Color color) {
  _behaviour->_log = entry;
  Text& text = *_behaviour->LogText;
  text._color = color;
  const bool isBold = entry->type == LogType::Exception || entry->type == LogType::Assert;
  text._isRich = isBold;  // only to embolden: a message is shown as written otherwise
  text._text = isBold ? "<b>" + entry->condition + "</b>" : entry->condition;
}

void InGameConsoleLogItem::Enable() { _behaviour->GetObject().SetActive(true); }
void InGameConsoleLogItem::Disable() { _behaviour->GetObject().SetActive(false); }

// The parent matters only when a new row has to be built; a parked one keeps the parent it was
// made with. The lock covers just the queue, not building or enabling.
LogItemPtr InGameConsoleLogItemPool::ProvideLogItem(Object& parent) {
  LogItemPtr row;
  {
    const std::scoped_lock lock(_asyncMutex);
    if (!_inPoolLogItems.empty()) {
      row = std::move(_inPoolLogItems.front());
      _inPoolLogItems.pop_front();
    }
  }
  if (!row) row = std::make_shared<InGameConsoleLogItem>(parent);
  row->Enable();
  return row;
}

void InGameConsoleLogItemPool::ToPool(LogItemPtr row) {
  row->Disable();
  const std::scoped_lock lock(_asyncMutex);
  _inPoolLogItems.push_back(std::move(row));
}

InGameConsoleLogsPanel& InGameConsoleLogsPanel::InitializePanel(Object& parent) {
  if (_instance) return *_instance;
  Object& object = AddRect(parent, "~LogsPanel", {{{0, .1f}, {1, .9f}}, {0, 0}, {0, 0}});
  auto& panel = object.Add<InGameConsoleLogsPanel>();
  _instance = panel;
  object.Add<Image>()._color = kPanelColor;
  object.Get<Image>()->_takesTouches = true;

  ScrollView& list = AddArea(object, "~LogItemsScrollRect", {{0, .5f}, {1, 1}});
  ScrollView& detail = AddArea(object, "~LogDetailScrollRect", {{0, 0}, {1, .5f}});
  panel._scrollRectLogItemsField = list;
  panel._scrollRectLogDetailField = detail;
  panel._heightOfLogsView = list.GetObject().Get<Rect>()->Size().y / ConsoleUnit();

  Object& listContent = AddRect(list.GetObject(), "~LogItemsScrollRectContent",
                                {kAlongTop, {0, 0}, {0, panel._heightOfLogsView * ConsoleUnit()}, {.5f, 1}});
  listContent.Add<Image>()._color = kClear;
  list._content = listContent.Get<Rect>();
  panel._logsContentRT = listContent.Get<Rect>();

  Object& detailContent =
      AddRect(detail.GetObject(), "~LogDetailsScrollRectContent", {kAlongTop, {0, 0}, {0, 0}, {.5f, 1}});
  detailContent.Add<Image>()._color = kClear;
  auto& column = detailContent.Add<Stack>();
  column._padding = {.left = U(kDetailMargin), .right = U(kDetailMargin)};
  column._stretchesAcross = true;
  column._fitsContent = true;
  detail._content = detailContent.Get<Rect>();
  // The column is padded only left and right; this empty first child makes the margin above the
  // text.
  AddRect(detailContent, "~PaddingObject", {kAlongTop, {0, 0}, {0, U(kDetailMargin)}, {.5f, 1}});
  Text& text =
      AddText(detailContent, "~LogDetailText", "",
              {.size = U(kDetailTextSize), .horizontal = Align::Start, .vertical = Align::Start, .wraps = true},
              {kAlongTop, {0, 0}, {0, 0}, {.5f, 1}});
  text.GetObject().Add<FitTextHeight>();
  panel._detailsText = text;

  InGameConsole::LogCountChanged.Add(&panel, &InGameConsoleLogsPanel::OnLogCountChanged);
  InGameConsole::LogsShifted.Add(&panel, &InGameConsoleLogsPanel::UpdateVisibleLogs);
  InGameConsoleLogItem::LogItemClicked.Add(&panel, &InGameConsoleLogsPanel::ShowDetail);
  object.SetActive(false);
  panel.OnLogCountChanged();  // entries captured before the panel existed
  return panel;
}

void InGameConsoleLogsPanel::OnDestroy() {
  for (LogItemPtr& row : _visibleLogs) InGameConsoleLogItemPool::ToPool(std::move(row));
  _visibleLogs.clear();
}

// The scroll view has no event of its own: a moved content is noticed here, before drawing.
void InGameConsoleLogsPanel::OnAfterFrame() {
  // The same expression as in UpdateScroll, so the exact comparison holds while nothing has moved.
  // A changed console unit counts as a move too.
  if (_scrollRectLogItemsField->Offset() / ConsoleUnit() != _lastPosY) UpdateScroll();
}

void InGameConsoleLogsPanel::OnLogCountChanged() {
  // The content is never shorter than the list area: with an area of 450 units, 5 entries need 210
  // and get 450, while 100 entries get 4200.
  const float height = std::max(static_cast<float>(InGameConsole::LogCount()) * InGameConsoleLogItem::LOG_ITEM_HEIGHT,
                                _scrollRectLogItemsField->GetObject().Get<Rect>()->Size().y / ConsoleUnit());
  _logsContentRT->_size.y = height * ConsoleUnit();
  // The offset may be unchanged when entries arrive. Without the flag UpdateScroll would then run
  // only the upward check, and new indices at the bottom would get no rows.
  _forceCheck = true;
  UpdateScroll();
}

void InGameConsoleLogsPanel::UpdateScroll() {
  const float y = _scrollRectLogItemsField->Offset() / ConsoleUnit();
  const float rowHeight = InGameConsoleLogItem::LOG_ITEM_HEIGHT;
  // For a window of 450 units at offset 420, 356 / 42 rounds up to 9 and 934 / 42 to 23, both
  // included. At offset 0 the first index is -1; the checks pass over an index for which no entry
  // is found.
  const int first = CeilDiv(y - VIEW_BOUNDS_TOLERANCE, rowHeight);
  const int last = CeilDiv(y + _heightOfLogsView + VIEW_BOUNDS_TOLERANCE, rowHeight);
  if (_forceCheck) {
    CheckBottomWise(first, last);
    CheckTopWise(first, last);
    _forceCheck = false;
  } else if (y > _lastPosY) {
    CheckBottomWise(first, last);
  } else {
    CheckTopWise(first, last);
  }
  _lastPosY = y;
}

void InGameConsoleLogsPanel::Show(InGameConsoleLogItem& row, int index, const LogEntryPtr& entry) {
  row.SetLog(entry, ColorOf(entry->type));
  row.SetLogIndex(index);
}

// Going from offset 420 to 504 turns the range 9 to 23 into 11 to 25: rows 9 and 10 are parked,
// then 24 and 25 appended. Parking first lets existing row objects serve the new indices. After a
// jump past all rows the list is empty and filling starts at the first index.
void InGameConsoleLogsPanel::CheckBottomWise(int first, int last) {
  while (!_visibleLogs.empty() && _visibleLogs.front()->CurrentLogIndex < first) {
    InGameConsoleLogItemPool::ToPool(_visibleLogs.front());
    _visibleLogs.erase(_visibleLogs.begin());
  }
  const int start = _visibleLogs.empty() ? first : std::max(first, _visibleLogs.back()->CurrentLogIndex + 1);
  for (int index = start; index <= last; ++index) {
    LogEntryPtr entry;
    if (!InGameConsole::TryGetLogItem(index, entry)) continue;
    LogItemPtr row = InGameConsoleLogItemPool::ProvideLogItem(_logsContentRT->GetObject());
    Show(*row, index, entry);
    _visibleLogs.push_back(std::move(row));
  }
}

// The mirror of CheckBottomWise: going back from 11 to 25 to 9 to 23 parks 25 and 24, then adds 10
// and 9. Counting down while inserting at the front keeps the rising order.
void InGameConsoleLogsPanel::CheckTopWise(int first, int last) {
  while (!_visibleLogs.empty() && _visibleLogs.back()->CurrentLogIndex > last) {
    InGameConsoleLogItemPool::ToPool(_visibleLogs.back());
    _visibleLogs.pop_back();
  }
  const int end = _visibleLogs.empty() ? last : std::min(last, _visibleLogs.front()->CurrentLogIndex - 1);
  for (int index = end; index >= first; --index) {
    LogEntryPtr entry;
    if (!InGameConsole::TryGetLogItem(index, entry)) continue;
    LogItemPtr row = InGameConsoleLogItemPool::ProvideLogItem(_logsContentRT->GetObject());
    Show(*row, index, entry);
    _visibleLogs.insert(_visibleLogs.begin(), std::move(row));
  }
}

void InGameConsoleLogsPanel::UpdateVisibleLogs() {
  // Only the entry is replaced; index and position stay. The loop runs over a copy, so it stays
  // valid if _visibleLogs changes meanwhile. A row whose index has no entry keeps its old text.
  for (const LogItemPtr& row : std::vector(_visibleLogs)) {
    LogEntryPtr entry;
    if (InGameConsole::TryGetLogItem(row->CurrentLogIndex, entry)) row->SetLog(entry, ColorOf(entry->type));
  }
}

void InGameConsoleLogsPanel::ShowDetail(const LogEntryPtr& entry) {
  Text& text = *_detailsText;
  text._color = ColorOf(entry->type);
  text._text = fmt::format("<b>{}</b>\n<size={}>{}</size>", entry->condition, U(kTraceTextSize), entry->stackTrace);
  // The text's height depends on the entry, so the column is arranged again once the new text is
  // in.
  if (auto* column = text.GetObject().Parent()->Get<Stack>()) column->Arrange();
}

}  // namespace com::Zembrix::InGameConsole::ViewElements
