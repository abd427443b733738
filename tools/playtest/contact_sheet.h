#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace playtest {

/// Many screenshots on one page, in labelled strips.
class ContactSheet {
 public:
  /// Keeps only small copies.
  void AddStrip(std::string label, const std::vector<engine::Bitmap>& shots);
  /// Needs at least one strip.
  engine::Bitmap Draw() const;

 private:
  struct Strip {
    std::string label;
    std::vector<engine::Bitmap> shots;
  };

  std::vector<Strip> _strips;
};

}  // namespace playtest
