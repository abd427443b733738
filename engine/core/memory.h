#pragma once

namespace engine {

/// Hands the pages that freed memory leaves behind back to the system, which the allocator would otherwise keep for
/// the process. Worth its few milliseconds after a large tree has gone, such as a level's.
void ReturnFreedMemory();

}  // namespace engine
