#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace com::zembrix::sdk {

/// A small map that keeps its entries in the order they were added. Look-ups are linear: it is meant for tens of
/// entries. It is spelled like the standard maps, and adding an entry invalidates references as a vector's does.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Mapped;
  using value_type = std::pair<Key, Mapped>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, mapped] : entries) (*this)[key] = mapped;
  }

  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }

  auto find(const auto& key) { return std::find_if(begin(), end(), HasKey(key)); }
  auto find(const auto& key) const { return std::find_if(begin(), end(), HasKey(key)); }
  bool contains(const auto& key) const { return find(key) != end(); }
  const Mapped& at(const auto& key) const {
    const auto found = find(key);
    if (found == end()) throw std::out_of_range("The key is not in the dictionary");
    return found->second;
  }
  /// A copy of the value, or a default-made one when the key is absent.
  Mapped Get(const auto& key) const {
    const auto found = find(key);
    return found == end() ? Mapped() : found->second;
  }

  Mapped& operator[](const auto& key) { return try_emplace(key, Mapped()).first->second; }
  /// Leaves an existing entry as it is. The flag says whether one was added.
  auto try_emplace(const auto& key, Mapped mapped) {
    if (const auto found = find(key); found != end()) return std::pair(found, false);
    _entries.emplace_back(Key(key), std::move(mapped));
    return std::pair(end() - 1, true);
  }
  /// Adds without looking: for a caller that knows the key is not there yet.
  void AppendNew(Key key, Mapped mapped) { _entries.emplace_back(std::move(key), std::move(mapped)); }
  size_t erase(const auto& key) { return std::erase_if(_entries, HasKey(key)); }

  bool operator==(const OrderedMap&) const = default;

 private:
  static auto HasKey(const auto& key) {
    return [&key](const value_type& entry) { return entry.first == key; };
  }

  std::vector<value_type> _entries;
};

}  // namespace com::zembrix::sdk
