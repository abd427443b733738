/*
 * Captures engine log messages into a bounded list and decides whether this user gets the console.
 * Messages go from the log callback through a pending queue to a worker thread, which appends them
 * and queues change events for the main thread. Capture starts before the advertising id is known;
 * Gate then either admits the user, which starts the draining of main-thread actions, or detaches,
 * empties the list and removes the host. The view manager's two dispatcher routines on that host
 * start the routines queued for them. Separate mutexes guard the pending entries, the list, the
 * actions and the routines.
 */
#include "debug/console/in_game_console.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "debug/console/binding.h"
#include "engine/core/hash.h"
#include "engine/core/jobs.h"
#include "engine/core/json_text.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"

namespace com::Zembrix::InGameConsole {

using namespace engine;

namespace {

// The enum value is the bit's position, so a type of value 3 has the mask 8.
constexpr unsigned Bit(LogType type) { return 1u << static_cast<unsigned>(type); }

/// Owns the dispatchers' routines on the host object.
class ConsoleHost : public Component {};

// Set by EnsureHost; the dispatchers start each queued routine on this object's ConsoleHost.
Ref<Object> _host;

}  // namespace

// Listeners.

int ThreadSafeEvent::Add(Action listener) {
  const std::scoped_lock lock(_mutex);
  _listeners.emplace_back(_nextId, std::move(listener));
  return _nextId++;
}

void ThreadSafeEvent::Remove(int id) {
  const std::scoped_lock lock(_mutex);
  std::erase_if(_listeners, [id](const auto& listener) { return listener.first == id; });
}

// Calls a copy of the list with the mutex released, so a listener may add or remove listeners
// without deadlock. One removed during the round can still be called in it.
void ThreadSafeEvent::operator()() const {
  std::vector<std::pair<int, Action>> snapshot;
  {
    const std::scoped_lock lock(_mutex);
    snapshot = _listeners;
  }
  for (const auto& [id, listener] : snapshot) listener();
}

// The console.

InGameConsole::InGameConsole() : _worker([this] { AppendWorker(); }) {}

// Detaching comes first to stop new messages. The worker then finishes what is pending and returns
// once it finds the queue empty with the end flag set, which the join waits for.
InGameConsole::~InGameConsole() {
  DeAttachConsole();
  {
    const std::scoped_lock lock(_pendingMutex);
    _isWorkerEnding = true;
  }
  _pendingChanged.notify_all();
  _worker.join();
}

// Does nothing while an instance exists. Attaching before asking for the id keeps the messages
// logged while the answer is awaited.
void InGameConsole::InGameConsoleInit() {
  if (_instance) return;
  _instance = std::make_unique<InGameConsole>();
  _instance->AttachConsole();
  DoAfterIDGotten(Gate);
}

void InGameConsole::SetAdvertisingIdSource(AdvertisingIdSource source) { _advertisingIdSource = std::move(source); }

void InGameConsole::AttachConsole() {
  if (_isAttached.exchange(true)) return;
  InGameConsoleConfig::LogTypeHandlingIsChanged.Add(&Tracked::Process(), [this](unsigned types) {
    if (_isAttached) OnLogTypeHandlingIsChanged(types);
  });
  InGameConsoleConfig::MaxTrackedLogCountIsChanged.Add(&Tracked::Process(), [this](int count) {
    if (_isAttached) OnMaxTrackedLogCountIsChanged(count);
  });
  InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Add(&Tracked::Process(), [this](bool flag) {
    if (_isAttached) OnStopAfterAnyExceptionFlagIsChanged(flag);
  });
  _logCallback = Log::AddCallback([this](std::string_view message, std::string_view where, LogType type) {
    OnLogMessageReceived(message, where, type);
  });
}

// The configuration events belong to the main thread while the capture path may detach on any, so their listeners
// stay and ask whether the console is still attached.
void InGameConsole::DeAttachConsole() {
  // Only the caller that flips the flag removes the callback, so several threads may try to detach
  // at once.
  if (_isAttached.exchange(false)) Log::RemoveCallback(_logCallback);
}

void InGameConsole::OnLogMessageReceived(std::string_view condition, std::string_view stackTrace, LogType type) {
  if (!_isAttached) return;  // a call already under way as the console detached
  auto entry = std::make_shared<const LogEntry>(type, std::string(condition), std::string(stackTrace));
  if (type == LogType::Exception || type == LogType::Assert) {
    ExceptionOccured();
    // With stopping on, the failure is recorded even if its type is masked out, and is queued
    // before detaching so that the log shows what ended it.
    if (_stopAfterAnyException) {
      AddLogThreaded(std::move(entry));
      DeAttachConsole();
      return;
    }
  }
  if (_allowedLogs & Bit(type)) AddLogThreaded(std::move(entry));
}

void InGameConsole::AddLogThreaded(LogEntryPtr entry) {
  {
    const std::scoped_lock lock(_pendingMutex);
    _pending.push_back(std::move(entry));
  }
  _pendingChanged.notify_one();
}

// Queues a null entry as an end marker instead of clearing the list here, so messages already
// pending are handled first and the wipe comes after them.
void InGameConsole::StopTracking() {
  {
    const std::scoped_lock lock(_pendingMutex);
    _pending.push_back(nullptr);
  }
  _pendingChanged.notify_one();
}

void InGameConsole::AppendWorker() {
  std::unique_lock lock(_pendingMutex);
  while (true) {
    _pendingChanged.wait(lock, [this] { return _isWorkerEnding || !_pending.empty(); });
    // An empty queue here means that the end flag ended the wait; work still pending is done
    // before shutdown.
    if (_pending.empty()) return;
    LogEntryPtr entry = std::move(_pending.front());
    _pending.pop_front();
    // Set under the same lock as the pop, so WaitForAppends cannot see an empty queue and an idle
    // worker while the popped entry is still unfiled.
    _isAppending = true;
    // Append runs without this lock so that logging threads can go on queueing.
    lock.unlock();
    Append(entry);
    lock.lock();
    _isAppending = false;
    _pendingChanged.notify_all();
  }
}

void InGameConsole::Append(const LogEntryPtr& entry) {
  const std::scoped_lock lock(_queueMutex);
  // Entries that were queued behind the end marker are dropped here.
  if (!_isActivelyTracking) return;
  if (!entry) {
    _logs.clear();
    _logs.shrink_to_fit();
    _isActivelyTracking = false;
    return;
  }
  // With a limit of 100, a list of 100 has excess 0 and loses its oldest entry; a list of 120 has
  // excess 20 and loses 21, and the push brings it back to 100. The clamp matters at limit 0,
  // where an empty list would otherwise be asked to erase one entry.
  const int excess = static_cast<int>(_logs.size()) - _maxTrackedLogCount;
  if (excess < 0) {
    _logs.push_back(entry);
    Notify(_isCountChangeQueued, LogCountChanged);
  } else {
    _logs.erase(_logs.begin(), _logs.begin() + std::min<size_t>(excess + 1, _logs.size()));
    _logs.push_back(entry);
    Notify(_isShiftQueued, LogsShifted);
  }
}

// Merges a burst of appends into one queued event. The flag is cleared before the event is raised,
// so an append made while listeners run queues a fresh notice instead of being lost.
void InGameConsole::Notify(std::atomic<bool>& isQueued, Event<>& event) {
  if (isQueued.exchange(true)) return;
  RunOnMainThread([&isQueued, &event] {
    isQueued = false;
    event();
  });
}

void InGameConsole::WaitForAppends() {
  if (!_instance) return;
  std::unique_lock lock(_instance->_pendingMutex);
  _instance->_pendingChanged.wait(lock, [] { return _instance->_pending.empty() && !_instance->_isAppending; });
}

size_t InGameConsole::QueuedActionCount() {
  const std::scoped_lock lock(_mainThreadActionsMutex);
  return _mainThreadActions.size();
}

// On false, `entry` is left as it was. On true the caller shares the entry, which therefore
// outlives its removal from the list; the same index may name another entry after a shift.
bool InGameConsole::TryGetLogItem(int index, LogEntryPtr& entry) {
  if (!_instance) return false;
  const std::scoped_lock lock(_instance->_queueMutex);
  if (index < 0 || index >= static_cast<int>(_instance->_logs.size())) return false;
  entry = _instance->_logs[index];
  return true;
}

int InGameConsole::LogCount() {
  if (!_instance) return 0;
  const std::scoped_lock lock(_instance->_queueMutex);
  return static_cast<int>(_instance->_logs.size());
}

std::vector<LogEntryPtr> InGameConsole::Logs() {
  if (!_instance) return {};
  const std::scoped_lock lock(_instance->_queueMutex);
  return _instance->_logs;
}

// Without an instance the answer is true, so SetStopAfterAnyException(true) raises no event then.
bool InGameConsole::StopAfterAnyException() { return _instance ? _instance->_stopAfterAnyException.load() : true; }

bool InGameConsole::IsActivelyTracking() {
  if (!_instance) return false;
  const std::scoped_lock lock(_instance->_queueMutex);
  return _instance->_isActivelyTracking;
}

// Work for the main thread.

void InGameConsole::RunOnMainThread(Action action) {
  // Actions wait here until Admit has started the routine that drains them.
  const std::scoped_lock lock(_mainThreadActionsMutex);
  _mainThreadActions.push_back(std::move(action));
}

// Unlike RunOnMainThread, this goes to the host's dispatcher, which runs before anyone is
// admitted.
void InGameConsole::RunRoutineOnMainThread(RoutineFactory factory) {
  InGameConsoleViewManager::StartRoutineOnMain(std::move(factory));
}

// Runs the queue dry in one go, including actions added meanwhile by other actions, then yields a
// frame. The lock is dropped around each action so that it may queue more.
Routine InGameConsole::ExecuteOnMainThread() {
  while (true) {
    Action action;
    {
      const std::scoped_lock lock(_mainThreadActionsMutex);
      if (_mainThreadActions.empty()) break;
      action = std::move(_mainThreadActions.front());
      _mainThreadActions.pop_front();
    }
    Guarded("a console action", action);
  }
  co_await wait::NextFrame();
}

// The host must exist, as its dispatcher is what runs the queued routine.
void InGameConsole::DoAfterIDGotten(std::function<void(const std::string&)> action) {
  InGameConsoleViewManager::EnsureHost();
  InGameConsoleViewManager::StartRoutineOnMain([action = std::move(action)] { return DoAfterIDGottenRoutine(action); });
}

// The source is looked up when the routine runs, not when it is queued. Without one the action is
// not called, so Gate gives no answer and capture goes on.
Routine InGameConsole::DoAfterIDGottenRoutine(std::function<void(const std::string&)> action) {
  if (_advertisingIdSource) {
    // The answer may come on any thread; the gate and what it starts belong to the main thread.
    _advertisingIdSource([action](const std::string& id) { PostToMainThread([action, id] { action(id); }); });
  }
  co_await wait::NextFrame();
}

// Answers once: a second id, or one that arrives after Admit has already run, is ignored. An empty
// id is refused, and any other must have its SHA-256 text in the allowed list exactly.
void InGameConsole::Gate(const std::string& advertisingId) {
  if (!_instance || std::exchange(_hasAnswered, true)) return;
  const std::vector<std::string> allowed = InGameConsoleConfig::AllowedUsers();
  if (!advertisingId.empty() && std::ranges::find(allowed, Sha256Hex(advertisingId)) != allowed.end()) {
    // Taken back because Admit claims the same flag and would otherwise return at once.
    _hasAnswered = false;
    Admit();
    return;
  }
  // Capture stops before the end marker is queued, so new messages do not keep arriving behind the
  // wipe.
  _instance->DeAttachConsole();
  _instance->StopTracking();
  {
    const std::scoped_lock lock(_mainThreadActionsMutex);
    _mainThreadActions.clear();  // nothing will ever drain them
  }
  InGameConsoleViewManager::RemoveHost();
}

void InGameConsole::Admit() {
  if (std::exchange(_hasAnswered, true)) return;
  InGameConsoleViewManager::EnsureHost();
  _isPermitted = true;
  // Initialize only queues Init. The loop started next drains it behind any log notices queued
  // earlier, so Permitted may be raised before Init has run.
  InGameConsoleViewManager::Initialize();
  InGameConsoleViewManager::StartLoopedRoutineOnMain(
      [] {
        const std::scoped_lock lock(_mainThreadActionsMutex);
        return !_mainThreadActions.empty();
      },
      ExecuteOnMainThread);
  Permitted();
}

// Compares part by part as numbers, so 1.10 is above 1.9. When the shared parts are equal the
// longer version is the greater: 1.2.0 is at least 1.2, but 1.2 is not at least 1.2.0. Empty or
// non-numeric parts, as in "1..2" or "1.2b", throw invalid_argument.
bool InGameConsole::IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
  const auto split = [](std::string_view text) {
    std::vector<int> parts;
    for (size_t start = 0;;) {
      const size_t dot = text.find('.', start);
      // Without a further dot the count is huge, and substr cuts it off at the end of the text.
      const std::string_view part = text.substr(start, dot - start);
      int value = 0;
      const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
      if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
        throw std::invalid_argument("Not a version part: " + std::string(part));
      }
      parts.push_back(value);
      if (dot == std::string_view::npos) return parts;
      start = dot + 1;
    }
  };
  const std::vector<int> these = split(thisVersion);
  const std::vector<int> from = split(fromVersion);
  for (size_t i = 0; i < std::min(these.size(), from.size()); ++i) {
    if (from[i] < these[i]) return true;
    if (these[i] < from[i]) return false;
  }
  return these.size() >= from.size();
}

// Configuration.

InGameConsoleConfigObject InGameConsoleConfigObject::Deserialize(std::string_view text) {
  const nlohmann::json json = engine::ParseJson(text);
  InGameConsoleConfigObject config;
  // JSON of another shape gives an empty list, which admits nobody through Gate; entries that are
  // not strings are skipped.
  if (!json.is_object() || !json.contains("_hashedIDFAs") || !json["_hashedIDFAs"].is_array()) return config;
  for (const nlohmann::json& hash : json["_hashedIDFAs"]) {
    if (hash.is_string()) config._hashedIDFAs.push_back(hash.get<std::string>());
  }
  return config;
}

// Read afresh on each call; a missing resource counts as an empty list.
InGameConsoleConfigObject InGameConsoleConfig::GetFromResources() {
  const std::optional<std::string> text = Resources::Find(kResource);
  return text ? InGameConsoleConfigObject::Deserialize(*text) : InGameConsoleConfigObject();
}

std::vector<std::string> InGameConsoleConfig::AllowedUsers() { return GetFromResources().AllowedUserAdIds(); }

bool InGameConsoleConfig::StopAfterAnyException() { return InGameConsole::StopAfterAnyException(); }

// Raises the event only on a change; the flag it compares with lives in the console instance.
void InGameConsoleConfig::SetStopAfterAnyException(bool stop) {
  if (stop != StopAfterAnyException()) StopAfterAnyExceptionFlagIsChanged(stop);
}

void InGameConsoleConfig::SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                              bool trackException) {
  // The event carries the complete mask, not a change to it: true for errors and exceptions alone
  // gives exactly those two bits.
  unsigned types = 0;
  for (const auto& [track, type] : {std::pair{trackError, LogType::Error},
                                    {trackAssert, LogType::Assert},
                                    {trackWarning, LogType::Warning},
                                    {trackLog, LogType::Log},
                                    {trackException, LogType::Exception}}) {
    if (track) types |= Bit(type);
  }
  LogTypeHandlingIsChanged(types);
}

void InGameConsoleConfig::SetMaxTrackedLogCount(int maxTrackedLogCount) {
  MaxTrackedLogCountIsChanged(maxTrackedLogCount);
}

namespace {
constexpr char kGroup[] = "In Game Console";
// Names pair with the arguments by position. Only trackException declares a default; the other
// four have none, and an absent value reaches the function as false.
const Bound kSetTrackingLogTypes{
    Module::Console, Method<&InGameConsoleConfig::SetTrackingLogTypes>(
                         "Set Tracking Log Types", kGroup,
                         {"trackError", "trackAssert", "trackWarning", "trackLog", {"trackException", true}})};
const Bound kSetMaxTrackedLogCount{Module::Console, Method<&InGameConsoleConfig::SetMaxTrackedLogCount>(
                                                        "Set Buffered Log Count", kGroup, {"maxTrackedLogCount"})};
const Bound kStopAfterAnyException{
    Module::Console,
    Property<&InGameConsoleConfig::StopAfterAnyException, &InGameConsoleConfig::SetStopAfterAnyException>(
        "Stop Tracking After An Exception", kGroup)};
}  // namespace

// Dispatch.

void InGameConsoleViewManager::StartRoutineOnMain(RoutineFactory factory) {
  const std::scoped_lock lock(_dispatchMutex);
  _mainThreadRoutines.push_back(std::move(factory));
}

void InGameConsoleViewManager::StartLoopedRoutineOnMain(std::function<bool()> condition, RoutineFactory factory) {
  const std::scoped_lock lock(_dispatchMutex);
  _mainThreadLoopedRoutines.emplace_back(std::move(condition), std::move(factory));
}

void InGameConsoleViewManager::Initialize() { InGameConsole::RunOnMainThread(Init); }

// Does nothing while a host exists, so DoAfterIDGotten and Admit can both ask for it without
// starting a second pair of dispatchers.
void InGameConsoleViewManager::EnsureHost() {
  if (_host) return;
  Object& host = Scene::AddPersistent("~InGameConsole");
  const auto& owner = host.Add<ConsoleHost>();
  _host = host;
  owner.StartRoutine(RunOnMainRoutines());
  owner.StartRoutine(RunOnMainRoutinesLooped());
}

void InGameConsoleViewManager::RemoveHost() {
  if (_host) _host->Destroy();
}

Object* InGameConsoleViewManager::Host() { return _host.Get(); }

// Takes one factory at a time from the front and starts it as a routine of its own, so a long one
// does not hold up those behind it.
Routine InGameConsoleViewManager::RunOnMainRoutines() {
  while (true) {
    co_await wait::Until([] {
      const std::scoped_lock lock(_dispatchMutex);
      return !_mainThreadRoutines.empty();
    });
    RoutineFactory factory;
    {
      const std::scoped_lock lock(_dispatchMutex);
      factory = std::move(_mainThreadRoutines.front());
      _mainThreadRoutines.pop_front();
    }
    _host->Get<ConsoleHost>()->StartRoutine(StartMainThreadRoutines(std::move(factory)));
  }
}

// A pair leaves the queue for good; from then on it loops in its own routine, apart from this
// dispatcher.
Routine InGameConsoleViewManager::RunOnMainRoutinesLooped() {
  while (true) {
    co_await wait::Until([] {
      const std::scoped_lock lock(_dispatchMutex);
      return !_mainThreadLoopedRoutines.empty();
    });
    std::pair<std::function<bool()>, RoutineFactory> pair;
    {
      const std::scoped_lock lock(_dispatchMutex);
      pair = std::move(_mainThreadLoopedRoutines.front());
      _mainThreadLoopedRoutines.pop_front();
    }
    _host->Get<ConsoleHost>()->StartRoutine(StartMainThreadRoutinesConditionallyLooped(pair.first, pair.second));
  }
}

// The factory stays in this routine's frame until the routine it made has finished, which a
// coroutine lambda with captures needs.
Routine InGameConsoleViewManager::StartMainThreadRoutines(RoutineFactory factory) { co_await factory(); }

// Calls the factory anew each round, because a routine runs through only once. Both arguments are
// taken by value since the loop outlives the dispatcher's local pair. The loop has no exit of its
// own.
Routine InGameConsoleViewManager::StartMainThreadRoutinesConditionallyLooped(std::function<bool()> condition,
                                                                             RoutineFactory factory) {
  while (true) {
    co_await wait::Until(condition);
    co_await factory();
  }
}

}  // namespace com::Zembrix::InGameConsole
