/*
 * Keeps the player's values in memory as one dictionary and writes it whole, as JSON in UTF-16LE,
 * to a single file. The first use of a method that needs the store creates it, which loads the
 * file and registers for engine events. Save changes memory and sets hasChanges; the next late
 * update writes, so many saves in one frame cost one write. Losing focus, pausing and quitting
 * write at once and flush.
 */
#include "sdk/core/user_data.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "sdk/core/event_bus.h"
#include "sdk/core/utilities/serializing_utility.h"
#include "sdk/core/utilities/string_utilities.h"
#include "sdk/core/zembrix_event.h"

using namespace engine;
using namespace sdk;
using utilities::SerializingUtility;
using utilities::StringUtilities;

namespace {

std::string EncodeUtf16Le(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : StringUtilities::ToUtf16(text))
    bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
  return bytes;
}

/// A byte-order mark is dropped. Nothing when the bytes are not UTF-16: a lone byte or surrogate would otherwise
/// become U+FFFD, and a key spelled with it would be lost for good at the next write.
std::optional<std::string> DecodeUtf16Le(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) bytes.remove_prefix(2);
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::u16string units;
  for (; !bytes.empty(); bytes.remove_prefix(2)) {
    // Without the casts a signed char AC would widen with its sign and turn the bytes AC 20 into
    // U+FFAC instead of U+20AC.
    units += static_cast<char16_t>(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8);
  }
  return StringUtilities::ToUtf8IfWellFormed(units);
}

struct Store : Tracked {
  Store() {
    // Runs inside the initialisation of Instance, so it must not call anything that goes through
    // Instance.
    LoadFromDisk();
    using namespace ZembrixEvent::Engine;
    EventBus::AddListener(kOnLateUpdate, this, &Store::SaveIfUpdated);
    for (const std::string_view name : {kOnApplicationFocusFalse, kOnApplicationPauseTrue, kOnApplicationQuit}) {
      EventBus::AddListener(name, this, &Store::ForceSave);
    }
  }

  void LoadFromDisk() {
    const std::optional<std::string> text = DecodeUtf16Le(Files::Read(UserData::GetDataPath()).value_or(""));
    if (!text) return Files::SetAside(UserData::GetDataPath(), "not UTF-16 text");
    if (text->empty()) return;
    const std::optional<Value> document = SerializingUtility::FromJson(*text);
    if (document && (document->IsNull() || document->Is<Dictionary>())) {
      data = document->Or(Dictionary());
    } else {
      Files::SetAside(UserData::GetDataPath(), "not a JSON object, or one nested too deep");
    }
  }

  /// The writer thread gets a snapshot, so the store needs no lock.
  void Save() {
    hasChanges = false;
    if (!isDeleted) Files::Save(UserData::GetDataPath(), EncodeUtf16Le(SerializingUtility::ToJson(data)));
  }

  void SaveIfUpdated() {
    if (hasChanges) Save();
  }

  void ForceSave() {
    Save();
    Files::Flush();
  }

  Dictionary data;
  std::map<std::string, Event<const Value&>> dataChangeCallbacks;
  std::set<std::string> convertedKeyValueStoreKeys;
  bool hasChanges = false;
  bool isDeleted = false;  // then nothing saved on the way out may bring the file back
};

Store& Instance() {
  // Never destroyed, so it can still be used while other statics are torn down.
  static Store& store = *new Store;
  return store;
}

/// True the first time that a key is asked for this way, if the store lacks it.
bool ShouldTakeOver(std::string_view key) {
  // The key is noted even if the store has it, so a value that is discarded later does not come
  // back from Preferences in this run.
  return Instance().convertedKeyValueStoreKeys.emplace(key).second && !UserData::HasKey(key);
}

}  // namespace

void UserData::Init() { Instance(); }

std::filesystem::path UserData::GetDataPath() { return Application::DataFolder() / "playerData.bin"; }

bool UserData::HasKey(std::string_view key) { return Instance().data.contains(key); }

int UserData::Load(std::string_view key, int defaultValue, bool tryKeyValueStoreFirst) {
  // The default is stored too when Preferences lacks the key: after Load(key, 5, true), a later
  // Load(key, 7) gives 5.
  if (tryKeyValueStoreFirst && ShouldTakeOver(key)) Save(key, Preferences::GetInt(key, defaultValue));
  return Load(key, defaultValue);
}

float UserData::Load(std::string_view key, float defaultValue, bool tryKeyValueStoreFirst) {
  if (tryKeyValueStoreFirst && ShouldTakeOver(key)) Save(key, Preferences::GetFloat(key, defaultValue));
  return Load(key, defaultValue);
}

std::string UserData::Load(std::string_view key, std::string_view defaultValue, bool tryKeyValueStoreFirst) {
  if (tryKeyValueStoreFirst && ShouldTakeOver(key)) Save(key, Preferences::GetString(key, defaultValue));
  return Load(key, std::string(defaultValue));
}

void UserData::Save(std::string_view key, Value value) {
  Instance().data[key] = value;
  Instance().hasChanges = true;
  // Sent with this call's own copy, so a listener may save the same key again.
  Altered(key)(value);
}

void UserData::Discard(std::string_view key, std::string_view reason) {
  Log::Error("The stored {} is damaged ({}); it reads as its default", key, reason);
  Instance().data.erase(key);
  Instance().hasChanges = true;
}

void UserData::ForceSyncSaveData() { Instance().ForceSave(); }

void UserData::DeleteUserData() {
  // Set before Quit, because kOnApplicationQuit leads to ForceSave. It is never reset, so the
  // store writes no file for the rest of the run.
  Instance().isDeleted = true;
  Instance().data.clear();
  Files::Delete(GetDataPath());
  Preferences::Wipe();
  Application::Quit();
}

// The pointer leads into the store, so do not keep it across a Save, Discard or DeleteUserData.
const Value* UserData::Find(std::string_view key) {
  const auto found = Instance().data.find(key);
  return found == Instance().data.end() ? nullptr : &found->second;
}

// Creates the event on first use. Map nodes do not move and none is erased, so the reference lasts
// for the run.
Event<const Value&>& UserData::Altered(std::string_view key) {
  return Instance().dataChangeCallbacks[std::string(key)];
}
