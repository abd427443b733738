// Small things that dress a set. Each stands on y = 0, is about a unit tall, and faces the viewer or points to -x.
#pragma once

#include "art/shapes/model.h"

namespace art {

Model RubberDuck();
Model Pail(Paint body = paint::kLilac);
Model PottedPlant(Paint pot = paint::kTangerine);
/// A pump bottle of soap.
Model SoapBottle(Paint body = paint::kCandyfloss);
Model Sponge(Paint scourer = {0x2FCB7A, .3f});
Model ScrubBrush(Paint back = paint::kAzure, Paint handle = paint::kCandyfloss);

/// A mound of suds of those half extents, for `Shading::Foam`.
Model FoamHeap(engine::Vec3 spread, int seed = 1);
/// A flat pool of radius 1 with a wavy shore of that many `sides`; one low in the frame needs fewer.
Model Puddle(int seed = 1, int sides = 48);
/// Two eyes, rosy cheeks and a smile, a unit wide, lying in the xy plane: what makes a tool or a prop a character.
Model HappyFace();

}  // namespace art
