// The console's core: it captures the log into a bounded buffer, decides once a run whether this device may see the
// console, and carries work from other threads to the main thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace com::Zembrix::InGameConsole {

using LogType = engine::LogType;

/// One captured message. Immutable, and shared by the buffer and the views.
struct LogEntry {
  LogType type;
  std::string condition;
  std::string stackTrace;
};
using LogEntryPtr = std::shared_ptr<const LogEntry>;

/// Listeners that may be added and raised on any thread. They must only queue work with `RunOnMainThread`.
class ThreadSafeEvent {
 public:
  int Add(engine::Action listener);
  void Remove(int id);
  void operator()() const;

 private:
  mutable std::mutex _mutex;
  std::vector<std::pair<int, engine::Action>> _listeners;
  int _nextId = 0;
};

/// Returns a fresh routine each time it is called.
using RoutineFactory = std::function<engine::Routine()>;

class InGameConsole {
 public:
  /// Asks for the advertising id and hands it to `done` on any thread, perhaps never.
  using AdvertisingIdSource = std::function<void(std::function<void(const std::string&)> done)>;

  static constexpr int kDefaultMaxTrackedLogCount = 200;

  /// Start-up hook, after the first scene has loaded. Main thread.
  static void InGameConsoleInit();
  /// Set before start-up; without it the gate is never asked and no view is built.
  static void SetAdvertisingIdSource(AdvertisingIdSource source);

  /// Null before start-up.
  static InGameConsole* Instance() { return _instance.get(); }

  InGameConsole();
  ~InGameConsole();

  void AttachConsole();
  void DeAttachConsole();
  /// The capture path, on the thread that logged.
  void OnLogMessageReceived(std::string_view condition, std::string_view stackTrace, LogType type);
  /// Hands the entry to the append worker and returns at once.
  void AddLogThreaded(LogEntryPtr entry);

  void OnStopAfterAnyExceptionFlagIsChanged(bool flag) { _stopAfterAnyException = flag; }
  /// At least 1.
  void OnMaxTrackedLogCountIsChanged(int count) { _maxTrackedLogCount = std::max(count, 1); }
  /// One bit per `LogType`.
  void OnLogTypeHandlingIsChanged(unsigned allowedTypes) { _allowedLogs = allowedTypes; }

  /// False with no entry for an index outside the buffer.
  static bool TryGetLogItem(int index, LogEntryPtr& entry);
  static int LogCount();
  /// A copy, taken under the buffer's lock.
  static std::vector<LogEntryPtr> Logs();
  static bool StopAfterAnyException();
  static bool IsActivelyTracking();
  /// Whether the gate has let this device in.
  static bool IsPermitted() { return _isPermitted; }
  /// Lets this device in as the gate does for a permitted id, unless the gate has already answered: for the tools
  /// that show the console. The game itself never calls it. Main thread.
  static void Admit();

  /// Safe from any thread. Actions run in order, with no lock held.
  static void RunOnMainThread(engine::Action action);
  /// Safe from any thread.
  static void RunRoutineOnMainThread(RoutineFactory factory);
  /// Runs every queued action, those queued meanwhile included, then waits a frame.
  static engine::Routine ExecuteOnMainThread();
  /// Queues the advertising-id routine, which hands the id to `action` on the main thread.
  static void DoAfterIDGotten(std::function<void(const std::string&)> action);
  /// By parts split on "."; "1.2" is not at least "1.2.0". Throws `std::invalid_argument` for a part that is no
  /// integer.
  static bool IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);

  /// Waits until the append worker has taken everything handed to it: for tests and tools.
  static void WaitForAppends();
  /// Actions waiting for the main thread.
  static size_t QueuedActionCount();

  /// Raised on the logging thread.
  static inline ThreadSafeEvent ExceptionOccured;
  /// Raised on the main thread; several appends in a frame may give one notification.
  static inline engine::Event<> LogCountChanged;
  static inline engine::Event<> LogsShifted;
  /// Raised on the main thread once the gate has let this device in.
  static inline engine::Event<> Permitted;

 private:
  friend class InGameConsoleConfig;

  static void Gate(const std::string& advertisingId);
  static engine::Routine DoAfterIDGottenRoutine(std::function<void(const std::string&)> action);
  void AppendWorker();
  void Append(const LogEntryPtr& entry);
  /// After every entry already handed off: empties the buffer and stops tracking.
  void StopTracking();
  /// At most one of each notification waits in the action queue, so a gate that never answers piles nothing up.
  static void Notify(std::atomic<bool>& isQueued, engine::Event<>& event);

  static inline AdvertisingIdSource _advertisingIdSource;
  static inline std::atomic<bool> _isPermitted = false;
  static inline bool _hasAnswered = false;  // the gate decides once a run
  static inline std::atomic<bool> _isCountChangeQueued = false;
  static inline std::atomic<bool> _isShiftQueued = false;

  // Read by the capture path on any thread, so each is replaced whole.
  std::atomic<bool> _stopAfterAnyException = true;
  std::atomic<int> _maxTrackedLogCount = kDefaultMaxTrackedLogCount;
  std::atomic<unsigned> _allowedLogs = 0b11111;

  // Guarded by the buffer lock.
  std::mutex _queueMutex;
  std::vector<LogEntryPtr> _logs;
  bool _isActivelyTracking = true;

  // Guarded by the pending lock. A null entry is the stop step.
  std::mutex _pendingMutex;
  std::condition_variable _pendingChanged;
  std::deque<LogEntryPtr> _pending;
  bool _isAppending = false;
  bool _isWorkerEnding = false;
  std::thread _worker;

  std::atomic<bool> _isAttached = false;
  std::atomic<int> _logCallback = -1;

  static inline std::mutex _mainThreadActionsMutex;
  static inline std::deque<engine::Action> _mainThreadActions;
  // Last, so that it goes first at exit, and its worker still finds the queues.
  static inline std::unique_ptr<InGameConsole> _instance;
};

/// The parsed list of permitted devices.
class InGameConsoleConfigObject {
 public:
  /// Empty when the text is not a JSON object with a list of texts.
  static InGameConsoleConfigObject Deserialize(std::string_view text);

  /// Lower-case hexadecimal SHA-256 of each advertising id.
  const std::vector<std::string>& AllowedUserAdIds() const { return _hashedIDFAs; }

 private:
  std::vector<std::string> _hashedIDFAs;
};

/// The console's own settings, which its commands change.
class InGameConsoleConfig {
 public:
  /// Read afresh on every call; empty when the resource is missing.
  static InGameConsoleConfigObject GetFromResources();
  /// The deployment's list of permitted devices: lower-case hexadecimal SHA-256 of each advertising id. Read afresh
  /// on every call; empty when the resource is missing or is not a JSON object with a list of texts.
  static std::vector<std::string> AllowedUsers();

  static bool StopAfterAnyException();
  /// Only a change reaches the console.
  static void SetStopAfterAnyException(bool stop);
  static void SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                  bool trackException);
  /// The console keeps at least 1.
  static void SetMaxTrackedLogCount(int maxTrackedLogCount);

  static constexpr std::string_view kResource = "InGameConsole/Config.json";

  // The console listens to these while it is attached. Main thread.
  static inline engine::Event<unsigned> LogTypeHandlingIsChanged;
  static inline engine::Event<int> MaxTrackedLogCountIsChanged;
  static inline engine::Event<bool> StopAfterAnyExceptionFlagIsChanged;
};

/// The persistent host of the console's views and of the two routine dispatchers.
class InGameConsoleViewManager {
 public:
  /// Safe from any thread.
  static void StartRoutineOnMain(RoutineFactory factory);
  static void StartLoopedRoutineOnMain(std::function<bool()> condition, RoutineFactory factory);
  /// Queues the building of the views on the action queue.
  static void Initialize();
  /// Builds the views. Main thread, once; defined with the views.
  static void Init();

  /// Makes the host "~InGameConsole" and starts its dispatchers, once. Main thread.
  static void EnsureHost();
  /// Ends the dispatchers and the host: a denied device spends nothing on the console. Main thread.
  static void RemoveHost();
  /// Null until made, and once removed.
  static engine::Object* Host();
  /// Keeps the switching square within this side, in screen units: the room that the game's own controls leave in the
  /// top-left corner. Before the views are built.
  static void KeepCornerWithin(float side) { _cornerRoom = side; }

 private:
  static engine::Routine RunOnMainRoutines();
  static engine::Routine RunOnMainRoutinesLooped();
  /// Runs one routine of the queue to its end.
  static engine::Routine StartMainThreadRoutines(RoutineFactory factory);
  static engine::Routine StartMainThreadRoutinesConditionallyLooped(std::function<bool()> condition,
                                                                    RoutineFactory factory);

  static inline float _cornerRoom = engine::kInfinity;
  static inline std::mutex _dispatchMutex;
  static inline std::deque<RoutineFactory> _mainThreadRoutines;
  static inline std::deque<std::pair<std::function<bool()>, RoutineFactory>> _mainThreadLoopedRoutines;
};

}  // namespace com::Zembrix::InGameConsole
