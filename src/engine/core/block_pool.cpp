/*
 * Keeps a linked list of free blocks for each multiple of 32 bytes, the link lying in the free
 * block itself. Free needs the size given to Allocate, which alone picks the list or the heap.
 */
#include "engine/core/block_pool.h"

#include <array>
#include <new>
#include <utility>

namespace engine::BlockPool {
namespace {

constexpr size_t Granule = 32;
#ifdef __SANITIZE_ADDRESS__
constexpr size_t LargestBlock = 0; // recycling would hide a use after free
#else
constexpr size_t LargestBlock = 2048;
#endif

struct FreeBlock {
    FreeBlock* Next;
};

std::array<FreeBlock*, LargestBlock / Granule + 1> freeLists;

size_t Granules(size_t size)
{
    // Rounds up: 33 bytes take 64 / 32 = 2 granules.
    return (size + Granule - 1) / Granule;
}

} // namespace

void* Allocate(size_t size)
{
    if (size > LargestBlock)
        return ::operator new(size);
    FreeBlock*& list = freeLists[Granules(size)];
    return list ? std::exchange(list, list->Next) : ::operator new(Granules(size) * Granule);
}

void Free(void* block, size_t size)
{
    if (size > LargestBlock)
        return ::operator delete(block);
    FreeBlock*& list = freeLists[Granules(size)];
    list = new (block) FreeBlock{list};
}

} // namespace engine::BlockPool
