/*
 * Moves remote values in two steps: `Fetch` reads the served file into `_fetched`, and `Activate`
 * makes those values active and saves them to the cache. Both files pass through `Parse`, which
 * turns each value into text, so values read back from the cache compare equal to the ones that
 * were written.
 */
#include "sdk/clients/local/local_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/scene/tween.h"

namespace com::zembrix::sdk::clients {

using namespace engine;

namespace {

constexpr std::string_view kFileName = "remote-config.json";

std::filesystem::path CacheFile() { return Application::DataFolder() / "remote-config-cache.json"; }

/// Throws when the text is not one flat object.
RemoteValues Parse(std::string_view text) {
  const auto json = ParseJson(text);
  if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
  RemoteValues values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_structured()) {
      throw std::runtime_error(fmt::format("\"{}\" is not a text, a number or a boolean", key));
    }
    // A string is kept without its quotes, and anything else as its JSON text: 5 becomes "5" and
    // true becomes "true". A null leaves the key out, as if it were not in the file.
    if (!value.is_null()) values[key].text = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

std::optional<RemoteValues> ReadServedFile() {
  const std::optional<std::string> own = Files::Read(Application::DataFolder() / kFileName);
  try {
    // The resource stands in only for a missing file. One that is there but does not parse gives
    // no values at all.
    return Parse(own ? *own : Resources::Load(kFileName));
  } catch (const std::exception& error) {
    const auto& folder = own ? Application::DataFolder() : Application::ResourcesFolder();
    Log::Error("Could not fetch the remote configuration from {}: {}", (folder / kFileName).string(), error.what());
    return std::nullopt;
  }
}

RemoteValues ReadCache() {
  try {
    // Having no cache yet is no error: it reads as an empty object.
    return Parse(Files::Read(CacheFile()).value_or("{}"));
  } catch (const std::exception& error) {
    Files::SetAside(CacheFile(), error.what());
    return {};
  }
}

void WriteCache(const RemoteValues& values) {
  auto json = nlohmann::json::object();
  for (const auto& [key, value] : values) json[key] = value.text;
  Files::Save(CacheFile(), json.dump(2));
}

}  // namespace

void LocalRemoteConfig::Fetch(double /*maxCacheAgeSeconds*/, std::function<void()> done) {
  Reply([this, done = std::move(done)] {
    // A failing fetch keeps what an earlier one brought, while a file that does not parse clears
    // it. `done` runs in either case.
    if (IsWorking()) _fetched = ReadServedFile();
    done();
  });
}

void LocalRemoteConfig::Activate(std::function<void(Activation)> done) {
  tween::Delay(*this, 0, [this, done = std::move(done)] { done(ActivateFetched()); }).Unscaled();
}

RemoteConfigClient::Activation LocalRemoteConfig::ActivateFetched() {
  // The cache has to be loaded before the comparison, so that a file unchanged since the last run
  // counts as nothing new. It also makes the cached values active when nothing was fetched.
  if (!_active) _active = ReadCache();
  if (!_fetched || _fetched == _active) return Activation::NothingNew;
  // `_fetched` keeps its values, so activating again without a new fetch finds them equal and does
  // not rewrite the cache.
  _active = _fetched;
  WriteCache(*_active);
  return Activation::NewValues;
}

}  // namespace com::zembrix::sdk::clients
