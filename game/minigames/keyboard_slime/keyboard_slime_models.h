// The keyboard and its slime. The keyboard lies on the desk at y = 0, centred on the origin, its rows running along x
// and its top row toward +z; the slime sits on its keys.
#pragma once

#include "art/shapes/model.h"

namespace Minigame::KeyboardCleaning {

/// The keyboard's outer size, and the height of its keys' tops.
inline constexpr engine::Vec3 kKeyboardSize{4.2f, .2f, 1.62f};
inline constexpr float kKeyTopY = .33f;

struct KeyboardLook {
  art::Paint casing;
  art::Paint keys;
  art::Paint accent;  ///< Escape, enter and the space bar.
  art::Paint legends;
};

art::Model Keyboard(const KeyboardLook& look);
/// Crumbs, dust and a drip of juice on the keys, with `seed` choosing where.
art::Model KeyboardDirt(int seed);

/// The slime's lump, about `kSlimeRadius` across, white under its material's colour, lying on y = 0. Its blend shapes
/// stretch it to the keyboard's edges: left 0, right 1, toward the viewer 2, away 3.
inline constexpr float kSlimeRadius = .62f;
art::Model StretchySlime();
/// Crumbs that the lump picks up as it is pulled over the keys: each pull of `StretchySlime` grows those on its side
/// out of nothing and carries them all along, as it does the slime around them. Opaque, to be seen through the slime.
art::Model StuckDirt(int seed);
/// Lightens and lights the vertices that turn away from a still camera toward `toEye`: a rim light that outlines the
/// slime against the keys, and stays on its edge as it is stretched.
art::Model RimLit(art::Model slime, engine::Vec3 toEye);
/// The same stretched every way, with the dirt that it has soaked up inside it, moved so that its right edge is at the
/// origin. Its blend shape 0 curls it up from the left edge toward that one.
art::Model SoakedSlime(int seed);
/// Where the stretched slime's right edge is.
inline constexpr float kSoakedEdgeX = 1.94f;

/// A tub of slime as the tool box shows it; `shape` 0 to 2 picks a round tub, a jar or an egg.
art::Model SlimeTub(int shape, art::Paint slime);

/// The desk's props: a mug of pencils, a mouse on its pad, a note pad and a lamp's foot, each about a unit tall.
art::Model PencilMug(art::Paint mug);
art::Model MouseAndPad(art::Paint mouse, art::Paint pad);
art::Model NotePad();
/// A monitor on its stand, `width` across, its screen facing -z and lit.
art::Model Monitor(float width);
/// A cup of coffee on its saucer: where the drips on the keys came from.
art::Model CoffeeCup(art::Paint cup);
/// Smears of dried grime on the keys' tops.
art::Model KeyGrime(int seed);

}  // namespace Minigame::KeyboardCleaning
