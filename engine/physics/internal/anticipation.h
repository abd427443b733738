#pragma once

#include "engine/physics/internal/dynamics.h"

namespace engine {

/// Keeps fast solids from tunnelling at the price of one step, not of several: sweeps them through the coming step and
/// gives the solver the contacts that they are about to make. Call it once every solid is prepared.
void AnticipateContacts(Dynamics& dynamics, Proxies proxies);

}  // namespace engine
