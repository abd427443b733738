#pragma once

#include <vector>

#include "engine/paint/paintable.h"

namespace engine {

/// An exact count of texels over some coats, taken after every frame in which it runs. It reads 0 until the first.
class TexelCounter : public Component {
 public:
  // Set by the scene.
  std::vector<Ref<Paintable>> _surfaces;

  bool IsMeasured() const { return _isMeasured; }
  int Count() const { return _count; }
  /// How many texels the surfaces have.
  int Total() const;

  /// For the frame loop, after the painters.
  static void MeasureAll();

 private:
  void OnEnable() override;
  void OnDisable() override;
  virtual int CountOn(const Paintable& surface) const = 0;

  bool _isMeasured = false;
  int _count = 0;
};

/// Counts the texels that differ from a reference look.
class ChangeCounter : public TexelCounter {
 public:
  enum class Reference {
    Bare,       ///< The count falls as dirt comes off, and rises as foam goes on.
    Untouched,  ///< The count rises from 0 with either.
  };

  Reference _reference = Reference::Bare;

 private:
  int CountOn(const Paintable& surface) const override;
};

/// Counts the texels that are solidly one colour: the surface's own, or the coat's.
class ColorCounter : public TexelCounter {
 public:
  enum class Showing { Surface, Coat };

  Showing _color = Showing::Surface;

 private:
  int CountOn(const Paintable& surface) const override;
};

}  // namespace engine
