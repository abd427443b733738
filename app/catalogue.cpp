#include "app/catalogue.h"

// One include and one line for each game, both in alphabetical order.

namespace app {

Managers::Catalogue MakeCatalogue() {
  // The type, its number of variants, and the function that builds it.
  // clang-format off
  return {
  };
  // clang-format on
}

}  // namespace app
