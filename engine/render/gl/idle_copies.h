#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine::gl {

/// The GPU copies of meshes and textures that stay in memory while no frame draws them.
///
/// Games keep their sets from one level of theirs to the next, so copies that no frame draws are kept only up to
/// `kBytes` in all, the least lately drawn let go first. A copy let go of is made again from its source when next
/// drawn.
class IdleCopies {
 public:
  static constexpr size_t kBytes = 8 << 20;

  /// A copy whose source stays in memory, so that it can be let go of.
  class Copy {
   public:
    Copy() = default;
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    virtual ~Copy() = default;

    /// False once let go of, until it is made again.
    virtual bool IsHeld() const = 0;

   protected:
    /// Made, holding this much.
    void Hold(size_t bytes) { _bytes = bytes; }
    /// Drawn in this frame.
    void Use();

   private:
    friend class IdleCopies;

    virtual void LetGo() = 0;

    size_t _bytes = 0;
    uint64_t _lastFrame = 0;
  };

  /// Keeps an eye on a new copy for as long as it lives.
  static void Watch(const std::shared_ptr<Copy>& copy);
  /// After each frame: lets go of the idle copies over the bound.
  static void EndFrame();
};

}  // namespace engine::gl
