/*
 * Holds the one shared lighting state, built on first use.
 */
#include "engine/render/lighting.h"

namespace engine {

Lighting& Lighting::Current() {
  static Lighting lighting;
  return lighting;
}

}  // namespace engine
