/*
 * Chains enlisted values, newest first, for ReleaseAll to unwind.
 */
#include "engine/core/engine_local.h"

namespace engine {
namespace {

EngineLocalBase* newest = nullptr;

} // namespace

void EngineLocalBase::Enlist()
{
    older_ = newest;
    newest = this;
}

void EngineLocalBase::ReleaseAll()
{
    while (EngineLocalBase* local = newest) {
        // Unlinking first lets Release enlist new values, which the loop then releases too.
        newest = local->older_;
        local->Release();
    }
}

} // namespace engine
