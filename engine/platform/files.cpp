/*
 * Queues writes for one background thread and answers reads so that they agree with the queue. A
 * write moves from `_waiting` to `_current` and, if it is a save that fails, to `_failed`, from
 * where it returns to `_waiting` for another try. One mutex guards these three, and one condition
 * variable announces their changes to the worker and to callers in Cancel and Flush. The mutex is
 * released during disk work, so adding a write does not wait for the disk. Resources are read
 * directly, past the queue.
 */
#include "engine/platform/files.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr auto kRetryInterval = std::chrono::seconds(2);
constexpr int kEarlierDamagedCopies = 3;

struct Write {
  enum class Kind { Save, Append };

  Kind kind;
  fs::path file;
  std::string bytes;
  size_t rotateAtBytes = 0;
};

/// The queue of writes and the thread that works through it.
class Writer {
 public:
  Writer() {
    std::thread([this] { Work(); }).detach();
  }

  void Add(Write write) {
    const std::lock_guard lock(_mutex);
    // A save makes earlier queued writes of its file pointless, appends included, so a file has at
    // most one save in the two lists. The write under way is left to finish, and the new one
    // follows it.
    if (write.kind == Write::Kind::Save) Forget(write.file);
    _waiting.push_back(std::move(write));
    _changed.notify_all();
  }

  /// Afterwards nothing asked so far will touch the file.
  void Cancel(const fs::path& file) {
    std::unique_lock lock(_mutex);
    // The write under way cannot be recalled, so it is waited for. Forgetting comes afterwards
    // because that write may have failed and joined `_failed`.
    _changed.wait(lock, [&] { return !_current || _current->file != file; });
    Forget(file);
    _changed.notify_all();
  }

  void Flush() {
    std::unique_lock lock(_mutex);
    // Failed saves go to the front without waiting for their retry time. One that fails again
    // lands in `_failed`, which the wait below ignores, so a full disk does not block this for
    // good.
    _waiting.splice(_waiting.begin(), _failed);
    _changed.notify_all();
    _changed.wait(lock, [&] { return _waiting.empty() && !_current; });
  }

  /// The content of the latest save that has not reached the disk.
  std::optional<std::string> Unsaved(const fs::path& file) {
    const std::lock_guard lock(_mutex);
    // The lists come before `_current`: a save queued while another of the same file is being
    // written is the newer one.
    for (const auto* writes : {&_waiting, &_failed}) {
      const auto found = std::ranges::find_if(*writes, IsSaveOf{file});
      if (found != writes->end()) return found->bytes;
    }
    if (_current && IsSaveOf{file}(*_current)) return _current->bytes;
    return std::nullopt;
  }

 private:
  struct IsSaveOf {
    const fs::path& file;
    bool operator()(const Write& write) const { return write.kind == Write::Kind::Save && write.file == file; }
  };

  void Forget(const fs::path& file) {
    const auto isOfFile = [&](const Write& write) { return write.file == file; };
    _waiting.remove_if(isOfFile);
    _failed.remove_if(isOfFile);
  }

  void Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
      const auto hasWork = [this] { return !_waiting.empty(); };
      if (_failed.empty()) {
        _changed.wait(lock, hasWork);
      } else if (!_changed.wait_until(lock, _retryAt, hasWork)) {
        // Reached when the retry time has passed and nothing else is queued; `_waiting` is empty
        // here, so the swap also clears `_failed`.
        _waiting.swap(_failed);
      }
      if (hasWork()) WriteNext(lock);
    }
  }

  void WriteNext(std::unique_lock<std::mutex>& lock) {
    Write write = std::move(_waiting.front());
    _waiting.pop_front();
    _current = &write;
    lock.unlock();
    const bool succeeded = Attempt(write);
    lock.lock();
    _current = nullptr;
    // Log lines are dropped instead: they would pile up for as long as the disk is full.
    if (!succeeded && write.kind == Write::Kind::Save && std::ranges::none_of(_waiting, IsSaveOf{write.file})) {
      // Set by the first failure alone, so later ones do not put off the retry: saves failing at 0
      // and 1.5 seconds are both due at 2.
      if (_failed.empty()) _retryAt = std::chrono::steady_clock::now() + kRetryInterval;
      _failed.push_back(std::move(write));
    }
    _changed.notify_all();
  }

  bool Attempt(const Write& write) {
    try {
      if (write.kind == Write::Kind::Save) {
        disk::Replace(write.file, write.bytes);
      } else {
        disk::Append(write.file, write.bytes, write.rotateAtBytes);
      }
      _reported.erase(write.file);
      return true;
    } catch (const std::system_error& error) {
      if (_reported.insert(write.file).second) {
        Log::Error("Could not write {}: {}", write.file.string(), error.code().message());
      }
      return false;
    }
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::list<Write> _waiting;
  std::list<Write> _failed;
  const Write* _current = nullptr;
  std::chrono::steady_clock::time_point _retryAt;
  std::set<fs::path> _reported;  // a run of failures is logged once; the worker's own
};

/// NAME.damaged becomes NAME.damaged.1, that one NAME.damaged.2 and so on, and the oldest is dropped: the first
/// damage is often the one worth reading.
void ShiftEarlierCopies(const fs::path& latest) {
  const auto copy = [&](int age) { return age == 0 ? latest : disk::WithSuffix(latest, fmt::format(".{}", age)); };
  std::error_code ignored;  // a copy that cannot move is overwritten, which only loses an old copy
  // From the oldest down, so that each target has already moved on: .2 goes to .3, then .1 to .2,
  // then the plain .damaged to .1. The other way round, one copy would overwrite the next.
  for (int age = kEarlierDamagedCopies; age > 0; --age) {
    if (fs::exists(copy(age - 1), ignored)) fs::rename(copy(age - 1), copy(age), ignored);
  }
}

// Never destroyed: its thread runs until the process ends.
Writer& GetWriter() {
  static Writer& writer = *new Writer;
  return writer;
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& file) {
  if (auto unsaved = GetWriter().Unsaved(file)) return unsaved;
  try {
    return disk::Read(file);
  } catch (const std::system_error& error) {
    SetAside(file, error.code().message());
    return std::nullopt;
  }
}

void Files::SetAside(const fs::path& file, std::string_view reason) {
  const fs::path aside = disk::WithSuffix(file, ".damaged");
  std::error_code error;
  ShiftEarlierCopies(aside);
  fs::rename(file, aside, error);
  const std::string outcome = error ? "could not be set aside: " + error.message() : "is kept as " + aside.string();
  Log::Error("Could not read {} ({}); it {}", file.string(), reason, outcome);
}

void Files::Save(const fs::path& file, std::string content) {
  GetWriter().Add({Write::Kind::Save, file, std::move(content)});
}

void Files::Append(const fs::path& file, std::string text, size_t rotateAtBytes) {
  GetWriter().Add({Write::Kind::Append, file, std::move(text), rotateAtBytes});
}

void Files::Delete(const fs::path& file) {
  // After this the worker cannot bring the file back by finishing an older write.
  GetWriter().Cancel(file);
  std::error_code error;
  fs::remove(file, error);
  if (error) Log::Error("Could not delete {}: {}", file.string(), error.message());
}

void Files::Flush() { GetWriter().Flush(); }

std::optional<std::string> Resources::Find(std::string_view name) {
  const fs::path file = Application::ResourcesFolder() / name;
  try {
    return disk::Read(file);
  } catch (const std::system_error& error) {
    Log::Error("Could not read the resource {}: {}", file.string(), error.code().message());
    return std::nullopt;
  }
}

std::string Resources::Load(std::string_view name) {
  if (auto content = Find(name)) return std::move(*content);
  throw std::runtime_error(
      fmt::format("The resource \"{}\" is missing from {}", name, Application::ResourcesFolder().string()));
}

}  // namespace engine
