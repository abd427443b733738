#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/mesh.h"
#include "engine/paint/stroke.h"
#include "engine/paint/texel_map.h"
#include "engine/scene/component.h"

namespace engine {

class Brush;

/// How a coat is drawn. Noise frays the mask, so edges are organic and thin places open into holes.
struct CoatLook {
  enum class Kind {
    Mud,    ///< Thick and matte, with a raised lip and a wet stain around it.
    Dust,   ///< Thin and gritty, with a wide soft edge.
    Foam,   ///< Bright and bubbly.
    Gel,    ///< Glossy and translucent, with a rounded rim: gel, sauce, water.
    Stain,  ///< Flat and soaked in: tints what is below and keeps its shading.
  };

  Kind kind = Kind::Mud;
  Color dark = Rgb(0x462B1C);  ///< Noise blends between the two.
  Color light = Rgb(0x895A34);
  float opacity = 1;
  float grain = .36f;  ///< Repeats of the noise per unit of the renderer's local space.
};

/// One coat of dirt, foam or gel: a mask that lives on the CPU, where 0 is bare and 1 fully coated. List it in the
/// `_coats` of the renderers that wear it. Give it a mapping, then fill it; both work while the object is inactive.
class Paintable : public Component {
 public:
  /// A texel counts as coated from this level up, which is about where the coat shows.
  static constexpr float kCoated = .5f;

  /// Takes a texel's place in the object's local space, and may be called from several threads at once. Must not throw.
  using Pattern = std::function<float(Vec3 local)>;

  // Set by the scene.
  CoatLook _look;

  /// Projects the mask along the object's z onto a rectangle of `size` about its origin (turn the object 90 degrees
  /// about x for a floor). The coat fades out on whatever lies farther than `depth` before or behind that plane.
  /// Painters count by where they are over the plane, as long as they reach into that slab.
  void MapPlanar(IVec2 texels, Vec2 size, float depth);
  /// Lays the mask over a mesh in this object's space by its uv, which must not overlap. Painters reach each texel
  /// where it lies in 3D, across seams. Texels that no triangle covers are not part of the surface.
  void MapByUv(IVec2 texels, const MeshData& mesh);
  /// Takes the texels for which `isInside` is false off the surface: they stay bare and are never counted.
  void Restrict(const std::function<bool(Vec3 local)>& isInside);

  /// Also becomes the untouched look that counters can compare with.
  void Fill(const Pattern& pattern);
  void Fill(float level);

  int SurfaceTexels() const;
  /// Exact at all times, and free to ask.
  int CoatedTexels() const;
  /// How many are on the other side of `kCoated` than after the last `Fill`.
  int ChangedTexels() const;
  /// True when no texel holds any of the coat, so that it shows nowhere. Free to ask.
  bool IsBare() const;

  IVec2 Size() const;
  /// Row by row from uv (0, 0); 255 is fully coated.
  std::span<const uint8_t> Mask() const;
  bool IsOnSurface(IVec2 texel) const;
  Vec3 TexelToWorld(IVec2 texel) const;
  /// The level at a uv, from 0 to 1.
  float LevelAt(Vec2 uv) const;
  /// The uv over which a point lies; for a planar mapping.
  Vec2 WorldToUv(Vec3 point) const;
  /// Changes whenever the mask has.
  uint32_t Version() const;

  // For the renderer.

  bool IsPlanar() const;
  /// For a planar mapping: takes a world point to (u, v, depth), with depth -1 to 1 across the slab.
  Mat4 WorldToMask() const;
  /// Whether the coat as it is now may show anywhere in `box` of its object's space, as far around a point as the
  /// renderer reads the mask. Where it may not, and nothing will coat it later, a mesh can be drawn without it. Always
  /// true for a mapping by uv.
  bool MayShowWithin(const Bounds& box) const;
  struct TexelBox {
    IVec2 min{0};
    IVec2 end{0};
  };
  /// What has changed since the last call; `min` equals `end` when nothing has.
  TexelBox TakeChanges();

  /// For painters. Returns how many texels crossed `kCoated`.
  int Apply(const Stroke& stroke);

 private:
  void UseMap(TexelMap map);
  /// After a change to the whole mask.
  void Recount();
  /// What painting some tiles did.
  struct Tally {
    int crossed = 0;
    int coated = 0;
    int changed = 0;
    int held = 0;
    TexelBox touched;

    void Add(const Tally& other);
  };

  void MarkChanged(TexelBox box);
  void PaintTile(const TexelMap::Tile& tile, const Brush& brush, Tally& tally);

  TexelMap _map;
  float _depth = 1;
  std::vector<uint8_t> _mask;
  std::vector<uint8_t> _untouched;
  int _coatedCount = 0;
  int _changedCount = 0;
  int _heldCount = 0;  // texels above 0, off the surface too, since a lip or a stain reaches across its edge
  uint32_t _version = 0;
  TexelBox _changes;
};

}  // namespace engine
