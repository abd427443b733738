/*
 * Meshes a distance field that is negative inside, and builds such a field from balls. The net
 * samples a grid, puts a vertex in each crossed cell, joins neighbouring vertices into quads and
 * pulls them onto the surface, after which the mesh is simplified. Blobs sorts its balls into bins
 * for a cheaper field and passes that to Sculpt. Several threads call the field at once, so it
 * must be free of unguarded shared state.
 */
#include "art/shapes/sculpt.h"

#include "engine/core/jobs.h"

namespace art {

using namespace engine;
using glm::ivec3;

namespace {

/// Surface nets: one vertex in every cell that the surface crosses, one quad across every edge that it crosses.
class SurfaceNet {
 public:
  // Dropping the fraction and adding 2 puts the last sample at or past the far face: a side of 1
  // with cells of .3 gets 5 samples, the last at 1.2.
  SurfaceNet(const std::function<float(Vec3)>& field, const Bounds& box, float cell)
      : _field(field),
        _origin(box.min),
        _cell(cell),
        _count(ivec3(box.Size() / cell) + 2),
        _stride(1, _count.x, _count.x * _count.y),
        _samples(static_cast<size_t>(_stride.z) * _count.z),
        _vertexOfCell(_samples.size()) {}

  Model Build() {
    ParallelFor(_count.y * _count.z, [this](int first, int end) {
      for (int row = first; row < end; ++row) SampleRow(row);
    });
    // Serial and in rising order: cells append to one vertex list, and AddQuad looks back at the
    // vertices of lower cells.
    for (int z = 0; z + 1 < _count.z; ++z) {
      for (int y = 0; y + 1 < _count.y; ++y) {
        for (int x = 0; x + 1 < _count.x; ++x) AddCell({x, y, z});
      }
    }
    ParallelFor(static_cast<int>(_model.vertices.size()), [this](int first, int end) {
      for (int i = first; i < end; ++i) SnapToField(_model.vertices[i]);
    });
    return std::move(_model);
  }

 private:
  int IndexOf(ivec3 c) const { return c.x + c.y * _stride.y + c.z * _stride.z; }

  void SampleRow(int row) {
    for (int x = 0; x < _count.x;) {
      const float distance = _field(_origin + Vec3(x, row % _count.y, row / _count.y) * _cell);
      // At 10 cells' distance, 5 samples share one value. Runs longer than 1 need a distance of at
      // least 5 cells, which AddCell skips anyway. A field that greatly overstates distance would
      // lose surface here.
      const int run =
          std::clamp(static_cast<int>(std::abs(distance) / _cell * .6f) - 1, 1, _count.x - x);  // empty space
      std::fill_n(&_samples[row * _count.x + x], run, distance);
      x += run;
    }
  }

  void AddCell(ivec3 cell) {
    const int here = IndexOf(cell);
    if (std::abs(_samples[here]) > 3 * _cell) return;
    Vec4 crossings(0);
    for (int corner = 0; corner < 8; ++corner) {
      const ivec3 from = cell + ivec3(corner & 1, corner >> 1 & 1, corner >> 2);
      for (int axis = 0; axis < 3; ++axis) {
        // Taking only the edges that rise from a corner visits each of the cell's 12 edges once.
        if (corner >> axis & 1) continue;
        const float a = _samples[IndexOf(from)], b = _samples[IndexOf(from) + _stride[axis]];
        if ((a < 0) == (b < 0)) continue;
        Vec4 crossing(from, 1);
        // Samples of -1 and 3 cross a quarter of the way along, -1 / (-1 - 3). The w of the sum
        // counts crossings, for the average below.
        crossing[axis] += a / (a - b);
        crossings += crossing;
      }
    }
    if (crossings.w == 0) return;
    _vertexOfCell[here] = static_cast<uint32_t>(_model.vertices.size());
    _model.vertices.push_back({_origin + Vec3(crossings) / crossings.w * _cell});
    for (int axis = 0; axis < 3; ++axis) AddQuad(cell, axis);
  }

  void AddQuad(ivec3 cell, int axis) {
    const int here = IndexOf(cell), a = (axis + 1) % 3, b = (axis + 2) % 3;
    const bool isInside = _samples[here] < 0;
    // The quad joins the four cells around this edge, three of them one step back. A cell at 0
    // lacks those neighbours, so the mesh stays open there.
    if (cell[a] == 0 || cell[b] == 0 || isInside == (_samples[here + _stride[axis]] < 0)) return;
    const auto back = [&](int offset) { return _vertexOfCell[here - offset]; };
    const uint32_t near = back(0), far = back(_stride[a] + _stride[b]);
    // Swapping the sides flips the winding, so the quad faces from negative to positive.
    const uint32_t left = back(_stride[isInside ? a : b]), right = back(_stride[isInside ? b : a]);
    _model.indices.insert(_model.indices.end(), {near, left, far, near, far, right});
  }

  void SnapToField(Vertex& vertex) const {
    // The tiny start avoids normalizing zero where the field is flat. The four directions sum to
    // zero, so the field's constant part cancels and its slope remains.
    Vec3 gradient(1e-9f);
    for (const Vec3& way : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
      gradient += way * _field(vertex.position + way * _cell * .2f);
    }
    vertex.normal = Normalize(gradient);
    vertex.position -= vertex.normal * std::clamp(_field(vertex.position), -_cell / 2, _cell / 2);
  }

  const std::function<float(Vec3)>& _field;
  const Vec3 _origin;
  const float _cell;
  const ivec3 _count;
  const ivec3 _stride;
  std::vector<float> _samples;
  std::vector<uint32_t> _vertexOfCell;
  Model _model;
};

}  // namespace

Model Sculpt(const std::function<float(Vec3)>& field, const Bounds& box, float cell, int triangles) {
  return std::move(SurfaceNet(field, box, cell).Build().Simplify(triangles));
}

Model Blobs(const std::vector<Ball>& balls, float melt, float cell, int triangles) {
  if (balls.empty()) return {};
  const float reach = melt + 3 * cell;
  Bounds box;
  for (const Ball& ball : balls) {
    box.Include(ball.center - ball.radius - reach);
    box.Include(ball.center + ball.radius + reach);
  }

  // Each sample asks only the balls of its own bin.
  const float binSize = 5 * cell;
  const ivec3 count = ivec3(box.Size() / binSize) + 2;
  const auto binOf = [&](Vec3 p) { return glm::clamp(ivec3((p - box.min) / binSize), ivec3(0), count - 1); };
  std::vector<std::vector<Ball>> bins(static_cast<size_t>(count.x) * count.y * count.z);
  for (const Ball& ball : balls) {
    // A ball enters every bin that its reach touches, so a sample need not look into neighbouring
    // bins.
    const ivec3 from = binOf(ball.center - ball.radius - reach), to = binOf(ball.center + ball.radius + reach);
    for (int z = from.z; z <= to.z; ++z) {
      for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) bins[x + count.x * (y + count.y * z)].push_back(ball);
      }
    }
  }
  const auto field = [&](Vec3 p) {
    const ivec3 bin = binOf(p);
    // The answer where a bin is empty: .6 for a melt of .2 and a cell of .1, which is outside and
    // beyond AddCell's limit of 3 cells.
    float distance = reach + cell;
    for (const Ball& ball : bins[bin.x + count.x * (bin.y + count.y * bin.z)]) {
      distance = sd::Blend(distance, sd::Ball(p, ball.center, ball.radius), melt);
    }
    return distance;
  };
  return Sculpt(field, box, cell, triangles);
}

}  // namespace art
