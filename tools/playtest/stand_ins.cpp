/*
 * Swaps two of the SDK's installed clients: the country lookup gets a fixed answer, and remote
 * configuration is wrapped so that one value is rewritten on its way out. Both replacements are
 * static locals, so the pointers left in Installed() outlive the calls.
 */
#include "tools/playtest/stand_ins.h"

#include <fmt/format.h>

#include "engine/core/jobs.h"
#include "game/core/config/game_config.h"
#include "game/core/progress/game_data_manager.h"
#include "sdk/clients/clients.h"

namespace playtest {

using namespace com::zembrix::sdk::clients;

namespace {

class FixedCountry : public CountryClient {
  void Lookup(const std::string&, Callback done) override {
    engine::PostToMainThread([done = std::move(done)] { done({.status = 200, .body = "US"}); });
  }
};

/// The item of a level order, such as "1Fb", that names the level; its bare name if there is none.
std::string ItemFor(LevelIDs level, const std::vector<std::string>& items) {
  const std::string name = LevelName(level);
  // Takes each item by copy, so that its letters can be compared alone, "1Fb" as "Fb", while the
  // item returned keeps its digit.
  const auto found = std::ranges::find_if(items, [&](std::string item) {
    std::erase_if(item, [](unsigned char letter) { return !std::isalpha(letter); });
    return item == name;
  });
  return found == items.end() ? name : *found;
}

class ReorderedConfig : public RemoteConfigClient {
 public:
  ReorderedConfig(RemoteConfigClient& usual, std::vector<LevelIDs> levels)
      : _usual(usual), _levels(std::move(levels)) {}

  void Fetch(double maxCacheAgeSeconds, std::function<void()> done) override {
    // Taken at the fetch, so that later progress doesn't shift the order.
    _savedLevel = Managers::GameDataManager::CurrentLevel();
    _usual.Fetch(maxCacheAgeSeconds, std::move(done));
  }

  void Activate(std::function<void(Activation)> done) override { _usual.Activate(std::move(done)); }

  RemoteValues ActiveValues() const override {
    RemoteValues values = _usual.ActiveValues();
    std::string& order = values["LevelOrder"].text;
    const std::vector<std::string> usualItems = GameConfig::CSVToStringArray(order);
    std::vector<std::string> items(_levels.size());
    // With saved level 7 and three levels, the first goes to index 7 % 3 = 1, the next to 2, and
    // the last wraps to 0.
    for (size_t i = 0; i < items.size(); ++i) items[(_savedLevel + i) % items.size()] = ItemFor(_levels[i], usualItems);
    order = fmt::format("\"{}\"", fmt::join(items, "\",\""));
    return values;
  }

 private:
  RemoteConfigClient& _usual;
  std::vector<LevelIDs> _levels;
  size_t _savedLevel = 0;
};

}  // namespace

void KeepOffTheNetwork() {
  static FixedCountry country;
  Installed().country = &country;
}

// The usual client must be installed already, and only the first call's levels count, since the
// static is built once.
void ServeLevelOrder(std::vector<LevelIDs> levels) {
  static ReorderedConfig config(*Installed().remoteConfig, std::move(levels));
  Installed().remoteConfig = &config;
}

}  // namespace playtest
