#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/frustum.h"

namespace engine::gl {

/// Copies that go in one draw call.
struct Batch {
  const Item* item;  ///< Any one of theirs.
  bool isMirrored;
  float depth;
  int first;
  int count;
};

/// Culls the copies of some items, orders them and groups them into draw calls.
class Batches {
 public:
  enum class Order {
    NearToFar,  ///< As few calls as can be, and whatever hides others first.
    FarToNear,  ///< For blending: only neighbours in depth share a call.
  };

  /// `depthAxis` gives a point's depth by a dot product.
  void Build(const DrawList& list, std::span<const Item* const> items, const Frustum& frustum, Vec4 depthAxis,
             Order order);

  std::span<const Batch> All() const { return _batches; }
  /// With the program and all other state as they are.
  void Draw(const Batch& batch) const;

 private:
  struct Entry {
    const Item* item;
    const Copy* copy;
    uint64_t look;
    float itemDepth;
    float depth;
  };

  std::vector<Entry> _entries;
  std::vector<Instance> _instances;
  std::vector<Batch> _batches;
  Handle<Kind::Buffer> _buffer;
};

}  // namespace engine::gl
