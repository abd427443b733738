#pragma once

#include "engine/physics/internal/contacts.h"

namespace engine {

/// Every pair with a trigger in it that overlaps now, or did on its way since the last step. Pairs in which neither
/// side has changed are taken from `last` untested.
std::vector<Contact> FindTriggerContacts(Proxies proxies, const std::vector<Contact>& last);

}  // namespace engine
