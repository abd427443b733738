#pragma once

#include <vector>

#include "engine/paint/paintable.h"

namespace engine {

/// An exact count of texels over some coats, taken after every frame in which it runs. It reads 0 until the first.
class TexelCounter : public Component {
 public:
  // Set by the scene.
  std::vector<Ref<Paintable>> _surfaces;

  bool IsMeasured() const;
  int Count() const;
  /// How many texels the surfaces have.
  int Total() const;
};

/// Counts the texels that differ from a reference look.
class ChangeCounter : public TexelCounter {
 public:
  enum class Reference {
    Bare,       ///< The count falls as dirt comes off, and rises as foam goes on.
    Untouched,  ///< The count rises from 0 with either.
  };

  Reference _reference = Reference::Bare;
};

/// Counts the texels that are solidly one colour: the surface's own, or the coat's.
class ColorCounter : public TexelCounter {
 public:
  enum class Showing { Surface, Coat };

  Showing _color = Showing::Surface;
};

}  // namespace engine
