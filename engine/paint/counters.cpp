/*
 * Keeps a list of the enabled counters and, in MeasureAll, adds up for each what its CountOn reads
 * off its surfaces. The surfaces keep those numbers themselves, so no texels are scanned here.
 */
#include "engine/paint/counters.h"

namespace engine {
namespace {

std::vector<TexelCounter*> running;

}  // namespace

void TexelCounter::OnEnable() { running.push_back(this); }
void TexelCounter::OnDisable() { std::erase(running, this); }

int TexelCounter::Total() const {
  int total = 0;
  // An empty reference adds nothing, here and in MeasureAll.
  for (const Ref<Paintable>& surface : _surfaces) total += surface ? surface->SurfaceTexels() : 0;
  return total;
}

void TexelCounter::MeasureAll() {
  for (TexelCounter* counter : running) {
    counter->_isMeasured = true;
    counter->_count = 0;
    for (const Ref<Paintable>& surface : counter->_surfaces)
      counter->_count += surface ? counter->CountOn(*surface) : 0;
  }
}

int ChangeCounter::CountOn(const Paintable& surface) const {
  return _reference == Reference::Bare ? surface.CoatedTexels() : surface.ChangedTexels();
}

int ColorCounter::CountOn(const Paintable& surface) const {
  // Of 100 surface texels with 30 coated, Surface counts 70.
  return _color == Showing::Coat ? surface.CoatedTexels() : surface.SurfaceTexels() - surface.CoatedTexels();
}

}  // namespace engine
