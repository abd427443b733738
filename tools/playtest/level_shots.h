#pragma once

#include <optional>

#include "tools/playtest/contact_sheet.h"
#include "tools/playtest/winning.h"

namespace playtest {

/// Chooses the moments for a level's three pictures, and draws only those.
class LevelShots {
 public:
  /// Takes the starting picture.
  LevelShots();

  /// After every frame of play.
  void Watch(const Attempt& attempt);
  /// Takes now whichever picture is still owed. Call it when the game has just finished, or was given up.
  void Save(const std::filesystem::path& folder, const std::string& level, ContactSheet& sheet);

 private:
  engine::Bitmap _start;
  std::optional<engine::Bitmap> _mid;
  std::optional<engine::Bitmap> _end;
  int _lastParticleCount = 0;
  std::optional<double> _endIsDueAt;
};

}  // namespace playtest
