// The logs panel: the captured entries as a list of coloured rows, of which only those near the visible window exist,
// recycled through a pool; a tapped row's message and stack trace show in the detail area below.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "debug/console/in_game_console.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace com::Zembrix::InGameConsole::ViewElements {

/// The row's component: a tap shows its entry in the detail area.
class InGameConsoleLogItemBehaviour : public engine::ui::Button {
 public:
  engine::Ref<engine::ui::Text> LogText;
  engine::Ref<engine::ui::Rect> RectTransform;
  engine::Ref<engine::ui::Image> BackgroundImage;
  LogEntryPtr _log;

 private:
  void OnEnable() override { GetObject().SetLocalScale(1); }
  void OnClick() override;
};

/// Owns one row.
class InGameConsoleLogItem {
 public:
  /// In console units.
  static constexpr float LOG_ITEM_HEIGHT = 42;
  static constexpr engine::Color _bgColorOdd{0, 0, 0, 1};
  static constexpr engine::Color _bgColorEven{.1f, .1f, .1f, 1};

  /// Raised by every row.
  static inline engine::Event<const LogEntryPtr&> LogItemClicked;

  explicit InGameConsoleLogItem(engine::Object& parent);

  int CurrentLogIndex = -1;

  void SetLogIndex(int index);
  void SetLog(const LogEntryPtr& entry, engine::Color color);
  void Enable();
  void Disable();
  const InGameConsoleLogItemBehaviour& Behaviour() const { return *_behaviour; }

 private:
  engine::Ref<InGameConsoleLogItemBehaviour> _behaviour;
};

using LogItemPtr = std::shared_ptr<InGameConsoleLogItem>;

class InGameConsoleLogItemPool {
 public:
  /// A parked row, or a new one under `parent`; active.
  static LogItemPtr ProvideLogItem(engine::Object& parent);
  /// Main thread only.
  static void ToPool(LogItemPtr row);

 private:
  static inline std::mutex _asyncMutex;
  static inline std::deque<LogItemPtr> _inPoolLogItems;
};

class InGameConsoleLogsPanel : public engine::Component {
 public:
  /// Kept populated above and below the visible window, in console units.
  static constexpr float VIEW_BOUNDS_TOLERANCE = 64;
  /// By `LogType`.
  static constexpr std::array<engine::Color, 5> _colorMapping{
      {{1, 0, 0, 1}, {1, .1f, .7f, 1}, {1, .5f, .3f, 1}, {1, 1, 1, 1}, {1, 0, 1, 1}}};

  /// Builds it once, inactive, under `parent`; later calls return the same panel.
  static InGameConsoleLogsPanel& InitializePanel(engine::Object& parent);
  static InGameConsoleLogsPanel* Instance() { return _instance.Get(); }

  /// Reads the content's own position.
  void UpdateScroll();
  /// The rows show what now sits at their indices.
  void UpdateVisibleLogs();

  const std::vector<LogItemPtr>& VisibleLogs() const { return _visibleLogs; }
  engine::ui::ScrollView& LogItemsScrollView() const { return *_scrollRectLogItemsField; }
  const engine::ui::Text& DetailsText() const { return *_detailsText; }

 private:
  void OnDestroy() override;
  void OnAfterFrame() override;
  void OnLogCountChanged();
  void ShowDetail(const LogEntryPtr& entry);
  void CheckBottomWise(int first, int last);
  void CheckTopWise(int first, int last);
  void Show(InGameConsoleLogItem& row, int index, const LogEntryPtr& entry);

  static inline engine::Ref<InGameConsoleLogsPanel> _instance;

  engine::Ref<engine::ui::ScrollView> _scrollRectLogItemsField;
  engine::Ref<engine::ui::ScrollView> _scrollRectLogDetailField;
  engine::Ref<engine::ui::Rect> _logsContentRT;
  float _heightOfLogsView = 0;  // in console units
  float _lastPosY = 0;
  bool _forceCheck = false;
  std::vector<LogItemPtr> _visibleLogs;
  engine::Ref<engine::ui::Text> _detailsText;
};

}  // namespace com::Zembrix::InGameConsole::ViewElements
