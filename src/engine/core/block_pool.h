#pragma once

#include <cstddef>

/// Recycles small blocks by size, so that what is made and dropped every frame stops reaching the heap once the game
/// has warmed up. Main thread only. Blocks are aligned as by `new`.
namespace engine::BlockPool {

void* Allocate(size_t size);
void Free(void* block, size_t size);

} // namespace engine::BlockPool
