#include "sdk/services/ads/ad_user_id.h"

#include <random>

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/native_utilities.h"
#include "sdk/core/utilities/string_utilities.h"
#include "sdk/services/stored_keys.h"

namespace com::zembrix::sdk {

using namespace engine;
using namespace std::chrono;
using utilities::StringUtilities;

namespace {

constexpr int kLength = 64;

/// Ticks of 100 ns since the year 1, with a high bit that marks them as UTC.
uint64_t SerialisedNow() {
  using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;
  const Ticks ticks = time_point_cast<Ticks>(Time::UtcNow()) - sys_days(1y / January / 1);
  return static_cast<uint64_t>(ticks.count()) | uint64_t{1} << 62;
}

/// For the six signs that lie between "Z" and "a".
char16_t ToLetter(char16_t sign) { return static_cast<char16_t>((sign - 'Z' < 'a' - sign ? 'A' : 'a') + sign % 25); }

std::string MakeUserId() {
  const std::string application = utilities::NativeUtilities::PackageIdentifier();
  const auto uptime = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
  const float chance = Rng(std::random_device()()).Value();  // not the game's source, which a seed must decide alone
  const std::string keys[] = {Device::UserName(),    application, std::to_string(uptime.count()),
                              Device::MachineName(), application, fmt::to_string(chance)};
  return MixAdUserId(SerialisedNow(), keys);
}

}  // namespace

std::string MixAdUserId(uint64_t ticks, std::span<const std::string> keys) {
  std::string id = fmt::format("{:0{}}", ticks, kLength);
  for (const std::string& key : keys) {
    if (!key.empty()) id = StringUtilities::ScrambleBy(id, key);
  }
  return StringUtilities::DoForAllCharsInRange(StringUtilities::ShrinkWithBlending(id, kLength), 'Z', 'a', ToLetter);
}

std::string LoadOrMakeAdUserId() {
  std::string id = UserData::Load(StoredKey::kAdUserId, "");
  if (id.empty()) {
    id = MakeUserId();
    UserData::Save(StoredKey::kAdUserId, id);
  }
  return id;
}

}  // namespace com::zembrix::sdk
