/*
 * Holds published values by key and tells listeners when an entry changes state. Each change
 * stores the state first and then runs that state's listeners, which therefore see the new state
 * in the entry they are given.
 */
#include "sdk/core/global_data.h"

namespace com::zembrix::sdk {
namespace {

OrderedMap<std::string, GlobalData::Entry>& KeyValueStore() {
  static OrderedMap<std::string, GlobalData::Entry> store;
  return store;
}

}  // namespace

void GlobalData::GlobalDataObject::Set(Value value) {
  // The first value creates and later ones update: setting 1 and then 2 enters Created, then
  // Updated.
  if (_dataState == GlobalDataState::Empty) {
    Create(std::move(value));
  } else if (_dataState != GlobalDataState::Deleted) {
    Update(std::move(value));
  }
}

void GlobalData::GlobalDataObject::Create(Value data) {
  _data = std::move(data);
  Enter(GlobalDataState::Created);
}

void GlobalData::GlobalDataObject::Update(Value data) {
  _data = std::move(data);
  Enter(GlobalDataState::Updated);
}

void GlobalData::GlobalDataObject::Delete() {
  Enter(GlobalDataState::Deleted);
  // Dropped only after the listeners have run, so they can still read the last value.
  _data = {};
  ListenersOf(GlobalDataState::Deleted).Clear();
}

void GlobalData::GlobalDataObject::Enter(GlobalDataState state) {
  _dataState = state;
  ListenersOf(state)(*this);
}

GlobalData::Entry GlobalData::Get(std::string_view key) {
  Entry& entry = KeyValueStore()[key];
  if (!entry) entry = std::make_shared<GlobalDataObject>();
  return entry;
}

GlobalData::Entry GlobalData::Set(std::string_view key, Value data) {
  const Entry entry = Get(key);
  entry->Set(std::move(data));
  return entry;
}

bool GlobalData::Contains(std::string_view key) { return KeyValueStore().contains(key); }

void GlobalData::Delete(std::string_view key) {
  // Holds the entry through its listeners, which may add keys and so move the store's elements.
  // The key is erased last, so it is still present while they run.
  const Entry entry = KeyValueStore().at(key);
  entry->Delete();
  KeyValueStore().erase(key);
}

}  // namespace com::zembrix::sdk
